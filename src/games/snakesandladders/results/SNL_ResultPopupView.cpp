/*
 * Fills the result popup at the end of a match. The mediator takes the result out of the popup's
 * request and hands it to the view with the local player's id, then starts the play-again part.
 * The view works out the standings and the player's own outcome and passes them to the shared
 * base.
 */
#include "games/snakesandladders/results/SNL_ResultPopupView.h"

#include "games/snakesandladders/results/SNL_ResultPopupVo.h"
#include "ui/base/Painted.h"

namespace ostrel::snakesandladders {

using namespace SNL_PanelConstants;

void SNL_ResultPopupView::componentComplete()
{
    SeatedResultPopupView::componentComplete();
    // Built while the game plays and kept out of sight: what its pieces show is painted then.
    Painted::PaintAhead(this);
}

games::SeatedResultNames SNL_ResultPopupView::Names() const
{
    return {SNL_AudioConstants::WIN,
            SNL_AudioConstants::LOST,
            "SNL_Result_501",
            "SNL_Result_502",
            SNL_ScreenNames::LOBBY_SCREEN,
            SNL_PopupNames::CONFIRMATION_POPUP,
            SNL_PopupNames::FEEDBACK_POPUP};
}

void SNL_ResultPopupView::SetPlayerResultData(const SNL_GameEndedResVo& result, const QString& myPlayerId)
{
    SetResult(result.tableId, StandingsOf(result), OwnResultOf(result, myPlayerId));
}

void SNL_ResultPopupMediator::OnStart()
{
    const auto request = view->RequestAs<SNL_ResultPopupVo>();
    // When the request is not of the expected type, an empty result is used and the steps below
    // still run.
    const SNL_GameEndedResVo result = request ? request->gameEndedResVo : SNL_GameEndedResVo();
    view->SetPlayerResultData(result, gameModel->CurrentTable.myPlayerId);
    view->BeginPlayAgain(gameModel->Config ? gameModel->Config->features.playAgainTimer : 0, gameModel->TablesPlayed);
    gameModel->IsResultShown = true;
}

void SNL_ResultPopupMediator::OnRemove()
{
    // Ends the mark set in OnStart, so it covers the time the popup is up.
    gameModel->IsResultShown = false;
    SeatedResultPopupMediator::OnRemove();
}

} // namespace ostrel::snakesandladders
