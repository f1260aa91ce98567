/*
 * Connects the views of a Ludo match to its models and signals. The board's mediator hands board
 * and seats to the board model, which the players' mediators then use to find seats and lift
 * pawns. Cells report changed pawn counts through a signal, and the seats add sounds and the
 * profile popup.
 */
#include "games/ludo/board/KDO_BoardMediators.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {

void KDO_BoardMediator::OnRegister()
{
    boardModel->Register(view->board, view->seats);
    Listen(gameSignals->RotateTable, &KDO_BoardMediator::OnRotateTable);
    Listen(gameSignals->TableReady, &KDO_BoardMediator::SetWinningAmount);
    Listen(gameSignals->OnSyncTable, &KDO_BoardMediator::SetWinningAmount);

    const bool isTimed = IsTournament() || gameplayModel->gameMode() == KDO_GameMode::furious4;
    view->roundTimerPanel->setVisible(isTimed);
    // The end time is read once, here, so a later change to it does not reach the running
    // countdown.
    if (isTimed)
        StartRoutine(StartTimer(RoundEnd()));
}

void KDO_BoardMediator::OnRotateTable(int angle)
{
    view->board->TurnCells(angle);
}

void KDO_BoardMediator::SetWinningAmount()
{
    const auto& tournament = gameplayModel->CurrentTournamentData;
    // A tournament whose data is not there falls through to the table's amount; with neither, the
    // text stays as it is.
    if (IsTournament() && tournament)
        view->winAmountText->SetText(ToCurrency(ToDouble(tournament->totalAmount)));
    else if (gameplayModel->CurrentTable)
        view->winAmountText->SetText(ToCurrency(ToDouble(gameplayModel->CurrentTable->winningAmount)));
}

bool KDO_BoardMediator::IsTournament() const
{
    return gameplayModel->gameMode() == KDO_GameMode::tournament;
}

QString KDO_BoardMediator::RoundEnd() const
{
    if (IsTournament())
        return gameplayModel->CurrentTournamentData.value_or(KDO_TournamentDataVo()).roundInfo.endAt;
    return gameplayModel->CurrentTable.value_or(KDO_TableVo()).endAt;
}

// Takes its text by value so that the coroutine keeps a copy across its waits; a reference to the
// temporary from RoundEnd would dangle.
Routine KDO_BoardMediator::StartTimer(QString endTime)
{
    // Server time is read anew on each pass, so small delays don't add up. With 12.4 seconds left
    // it waits 0.4, then shows about 12.
    for (double remaining = 0; (remaining = appModel->ServerTime.GetTimeSpan(endTime)) > 0;) {
        view->SetCountDownTimer(remaining);
        // Until the next second is due, by a clock that also runs while the application is paused.
        co_await RealSeconds(std::fmod(remaining, 1));
    }
    view->SetCountDownTimer(0);
    if (IsTournament()) {
        MVK_Debug::LogFormat("<Tournament/GameTimer> Time is up in tournament '{0}' at table '{1}'",
                             gameplayModel->CurrentTournamentData.value_or(KDO_TournamentDataVo()).tournamentId,
                             gameplayModel->TableId());
    }
}

void KDO_CellMediator::OnRegister()
{
    Listen(view->CountChange, &KDO_CellMediator::OnPawnCountChange);
}

void KDO_CellMediator::OnPawnCountChange()
{
    gameSignals->RefreshCell.Dispatch(view->Id());
}

void KDO_PlayerMediator::OnRegister()
{
    Listen(gameSignals->MovePawn, &KDO_PlayerMediator::UpdateRoundScore);
    Listen(view->OnDisableSeat, &KDO_PlayerMediator::OnDisableSeat);
}

void KDO_PlayerMediator::UpdateRoundScore(const KDO_MovePawnResVo& reply, int /*queueCount*/)
{
    const auto score = reply.scores ? reply.scores->Of(view->PlayerId) : std::nullopt;
    // The score is tested for presence, not for its value, so a score of 0 is still shown. A reply
    // without a score for this player changes nothing.
    if (KDO_PlayerSeat* seat = KDO_PlayerSeat::Of(boardModel->FindPlayer(view->PlayerId)); seat && score)
        seat->SetScore(*score);
}

void KDO_PlayerMediator::OnDisableSeat()
{
    for (const KDO_Pawn* pawn : std::as_const(view->pawns)) {
        // A pawn without a cell ID stands on no cell, so there is nothing to lift.
        if (pawn->CurrentCellId().isEmpty())
            continue;
        Log("OnDisableSeat", "{0}", pawn->CurrentCellId());
        boardModel->LiftPawn(*pawn);
    }
}

void KDO_PlayerSeatMediator::OnRegister()
{
    Listen(view->TimerChanged, &KDO_PlayerSeatMediator::OnTimerSound);
    Listen(view->ProfileClick, &KDO_PlayerSeatMediator::OnProfileButtonClick);
}

void KDO_PlayerSeatMediator::OnTimerSound()
{
    // The countdown sounds are for the player whose turn it is; the timers of other seats stay
    // silent.
    if (!gameplayModel->IsMyTurn())
        return;
    audioService->PlaySFX(KDO_AudioConstants::TIMER_GOES_END);
    audioService->PlaySFX(KDO_AudioConstants::TIMER_SOUND);
}

void KDO_PlayerSeatMediator::OnProfileButtonClick()
{
    MVK_PlayeInfoPopupVo popup(KDO_PopupNames::PLAYER_INFO_POPUP);
    popup.playerInfoVo = view->PlayerInfoVo;
    OpenPanel(popup);
}

} // namespace ostrel::ludo
