#include "games/handcricket/results/HC_ResultPopupView.h"

#include "games/common/gameplay/Frames.h"
#include "games/handcricket/results/HC_ResultPopupVo.h"
#include "platform/tween/Tween.h"
#include "ui/base/Painted.h"

namespace ostrel::handcricket {

using namespace HC_PanelConstants;

void HC_ResultPopupView::componentComplete()
{
    SeatedResultPopupView::componentComplete();
    // Built while the game plays and kept out of sight: what its pieces show is painted then.
    Painted::PaintAhead(this);
}

games::SeatedResultNames HC_ResultPopupView::Names() const
{
    return {HC_AudioConstants::WIN,
            HC_AudioConstants::LOST,
            "HC_Result_501",
            "HC_Result_502",
            HC_ScreenNames::LOBBY_SCREEN,
            HC_PopupNames::CONFIRMATION_POPUP,
            HC_PopupNames::FEEDBACK_POPUP};
}

void HC_ResultPopupView::SetPlayerResultData(const HC_GameEndedResVo& result, const QString& myPlayerId)
{
    SetResult(result.tableId, StandingsOf(result), OwnResultOf(result, myPlayerId));
}

void HC_ResultPopupMediator::OnStart()
{
    // The frame that opens the popup places its whole tree; laying out the rows' texts as well would make it the
    // slowest of the match. They are filled in the next one, while the popup fades in, so that no empty row is seen.
    view->setOpacity(0);
    filling = games::InTheNextFrame(*this, [this] {
        const auto request = view->RequestAs<HC_ResultPopupVo>();
        const HC_GameEndedResVo result = request ? request->gameEndedResVo : HC_GameEndedResVo();
        // The own row is the model's player, who may have been renumbered while waiting.
        view->SetPlayerResultData(result, gameModel->MyPlayerId);
        view->BeginPlayAgain(gameModel->Config ? gameModel->Config->features.playAgainTimer : 0,
                             gameModel->TablesPlayed);
        Tween::Fade(this, view.Get(), 1, FadeInSeconds);
    });
}

} // namespace ostrel::handcricket
