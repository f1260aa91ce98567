/*
 * Runs the screen between two rounds of a tournament. On registering, the mediator shows the
 * tournament's data and asks for the next round; the answer starts a countdown to that round's
 * start, and its end reveals the play button. After the last round it asks for no further one and
 * waits for the verdict instead. The view's countdown and play button exclude each other, which
 * `SetPlayButtonActive` sees to by hiding the countdown either way.
 */
#include "games/ludo/tournament/rounds/KDO_BingoScreen.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/tournament/TournamentTexts.h"

namespace ostrel::ludo {

void KDO_BingoScreenView::SetCardData(const KDO_TournamentDataVo& tournament)
{
    MVK_Debug::Log("Set Card Data " + ToJson(tournament));
    const RoundInfo& round = tournament.roundInfo;
    if (round.IsLast()) {
        banner->Show(tournament.tournamentName, "KDO_TournamentCard_006", round.roundNo, round.totalRounds);
        localizationService->LocalizeText(nextRoundText, "KDO_TournamentBingo_501");
    } else {
        // The round just played is in the data, but the card announces the one to come: after
        // round 1 of 3 the banner gets 2 and 3.
        const int nextRound = round.roundNo + 1;
        banner->Show(tournament.tournamentName, "KDO_TournamentCard_006", nextRound, round.totalRounds);
        localizationService->LocalizeText(
            nextRoundText, Format("{0} {1}", nextRound, localizationService->GetText("KDO_TournamentBingo_003")),
            false);
    }
    totalPlayersText->SetText(ToText(tournament.noJoinedPlayers));
    totalPrizeText->SetText(games::AmountText(tournament.totalAmount));
}

void KDO_BingoScreenView::SetCountDownTimer(double remaining)
{
    countdown->setVisible(true);
    startTimeText->SetText(games::SpanText("{0:00}:{1:00}:{2:00}", remaining));
}

void KDO_BingoScreenView::SetPlayButtonActive(bool isActive)
{
    countdown->setVisible(false);
    playButton->setVisible(isActive);
}

void KDO_BingoScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // Without a played tournament nothing is listened to and nothing is requested.
    const auto tournament = PlayedTournament();
    if (!tournament)
        return;
    LeaveWhenTerminated(tournament->tournamentId);
    Listen(gameSignals->TournamentNextRoundDatafetched, &KDO_BingoScreenMediator::OnDataFetched);
    Listen(view->OnClickPlayButton, &KDO_BingoScreenMediator::OnClickPlayButton);
    Listen(gameSignals->GameReconnected, &KDO_BingoScreenMediator::OnHideLoader);
    Listen(gameSignals->ForceReconnectFailed, &KDO_BingoScreenMediator::OnHideLoader);
    // A request that was given up would otherwise leave the loader turning.
    ListenToFailure(KDO_BackendConstants::KDO_RequestEndpoints::GET_TOURNAMENT_ROUND,
                    [this] { view->loading->setVisible(false); });
    view->SetCardData(*tournament);
    // After the last round there is none to wait for: only the verdict, which has not come yet.
    if (tournament->roundInfo.IsLast()) {
        // No round is requested on this path, so no answer will come to hide the loader.
        view->loading->setVisible(false);
        view->SetPlayButtonActive(false);
        return gameSignals->AwaitTournamentVerdict.Dispatch(tournament->roundInfo.roundNo, true);
    }
    // Comes after the listeners are in place, so that the answer finds them. The command adds 1 to
    // the round itself, so the current one is passed.
    gameSignals->GetTournamentRound.Dispatch(tournament->tournamentId, tournament->roundInfo.roundNo);
}

void KDO_BingoScreenMediator::OnDataFetched(int status)
{
    // Stops an earlier countdown first, since two of them would write to the same label and the
    // older could reveal the button too soon.
    countdown.Stop();
    view->loading->setVisible(false);
    view->SetPlayButtonActive(false);
    // A good status alone is not enough: with no round in the model there is no start to count
    // towards, and both countdown and button stay hidden.
    if (status == MVK_ResponseStatus::OKAY && gameplayModel->TournamentNextRoundVo)
        countdown = StartRoutine(StartTimer(gameplayModel->TournamentNextRoundVo->startAt));
}

// Takes the text by value because the coroutine outlives the call and the model's round may be
// replaced while it waits.
Routine KDO_BingoScreenMediator::StartTimer(QString startAt)
{
    const auto secondsLeft = [&] { return appModel->ServerTime.GetTimeSpan(startAt); };
    // The time left is worked out afresh from the server's clock on each turn, so late wake-ups do
    // not add up. A start already past skips the loop and shows the button at once.
    for (double remaining = secondsLeft(); remaining > 0; remaining = secondsLeft()) {
        view->SetCountDownTimer(remaining);
        // The last wait is cut to what is left: from 2.4 seconds it waits 1, 1 and then 0.4,
        // rather than overshooting the start.
        co_await Seconds(std::min(remaining, 1.0));
    }
    view->SetPlayButtonActive(true);
}

void KDO_BingoScreenMediator::OnClickPlayButton()
{
    view->playButton->SetBusy(true);
    gameSignals->ForcedJoinTournament.Dispatch(tournamentModel->selectedTounrnamentId);
}

} // namespace ostrel::ludo
