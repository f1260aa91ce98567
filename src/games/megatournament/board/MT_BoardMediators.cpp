/*
 * Ties the scene's board, cells, players and seats to the game's signals and models. The board's
 * mediator registers the scene in the board model, which the player's mediator later uses to lift
 * pawns. Signals flow inwards to turn the board and update scores, and view events flow outwards
 * as cell refreshes, a sound or a popup.
 */
#include "games/megatournament/board/MT_BoardMediators.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"

namespace ostrel::megatournament {

void MT_BoardMediator::OnRegister()
{
    boardModel->Register(view->board, view->seats);
    Listen(gameSignals->RotateTable, &MT_BoardMediator::OnRotateTable);
    Listen(gameSignals->TableReady, &MT_BoardMediator::ShowPrizePool);
    // Shown at once, and again on TableReady, since the label takes the model's value at the
    // moment of the call.
    ShowPrizePool();
}

void MT_BoardMediator::OnRotateTable(int angle)
{
    view->board->TurnCells(angle);
}

void MT_BoardMediator::ShowPrizePool()
{
    view->winAmountText->SetText(ToCurrency(gameplayModel->prizePool));
}

void MT_CellMediator::OnRegister()
{
    Listen(view->CountChange, [this] { gameSignals->RefreshCell.Dispatch(view->Id()); });
}

void MT_PlayerMediator::OnRegister()
{
    Listen(gameSignals->MovePawn, &MT_PlayerMediator::UpdateRoundScore);
    Listen(view->OnDisableSeat, &MT_PlayerMediator::OnDisableSeat);
}

void MT_PlayerMediator::UpdateRoundScore(const MT_MovePawnResVo& reply, int /*queueCount*/)
{
    // Each player's mediator hears the answer, so all but PL1's drop it here.
    if (view->PlayerId != MT_PlayerId::PL1)
        return;
    if (MT_PlayerSeat* seat = MT_PlayerSeat::Of(view.Get()))
        seat->SetScore(reply.score, reply.bonus, reply.totalBonus, reply.turnScore);
}

void MT_PlayerMediator::OnDisableSeat()
{
    for (const MT_Pawn* pawn : std::as_const(view->pawns)) {
        // An empty id means the pawn stands on no cell, so there is nothing to lift it from.
        if (pawn->CurrentCellId().isEmpty())
            continue;
        MVK_Debug::Log("<KDO_PlayerMediator/OnDisableSeat> " + pawn->CurrentCellId());
        boardModel->LiftPawn(*pawn);
    }
}

void MT_PlayerSeatMediator::OnRegister()
{
    Listen(view->TimerChanged, [this] { audioService->PlaySFX(MT_AudioConstants::TIMER_GOES_END); });
    Listen(view->ProfileClick, [this] {
        MVK_PlayeInfoPopupVo popup(MT_PanelConstants::MT_PopupNames::PLAYER_INFO_POPUP);
        popup.playerInfoVo = view->PlayerInfoVo;
        OpenPanel(popup);
    });
}

} // namespace ostrel::megatournament
