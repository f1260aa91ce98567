/*
 * Runs the wait before a round: it seats the players, reveals the opponents over the time left,
 * preloads the match and opens it when the countdown ends. OnRegister copies the table's players,
 * and the later steps work from that list. The preload is shared through the tournament model,
 * where OpenRound takes it out.
 */
#include "games/ludo/tournament/rounds/KDO_TournamentRoundWaitingScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/scene/Stage.h"

#include <QRandomGenerator>

namespace ostrel::ludo {
namespace {
// The search screen's tips.
const QStringList bottomStringText{"KDO_JoinWaiting_501", "KDO_JoinWaiting_502", "KDO_JoinWaiting_503"};
constexpr double TickTime = 0.25;
} // namespace

void KDO_TournamentRoundWaitingScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    const auto tournament = PlayedTournament();
    if (!tournament)
        return;
    tournamentModel->selectedTounrnamentId = tournament->tournamentId;
    LeaveWhenTerminated(tournament->tournamentId);
    view->SetCardData(*tournament);

    players = gameplayModel->CurrentTable.value_or(KDO_TableVo()).players;
    const auto me = std::ranges::find(players, appModel->Profile.userId, &KDO_BoardPlayerVo::userId);
    if (me == players.end()) {
        MVK_Debug::LogError("BoardModel my player is not avaiable");
        // No round can start here without the player's seat, and the screen has no way out of its own.
        return OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    }
    view->SetSeat(0, me->playerInfo);
    RevealOpponents(me - players.begin(), appModel->ServerTime.GetTimeSpan(tournament->roundInfo.startAt));
    view->bottomText->SetKey(bottomStringText[QRandomGenerator::global()->bounded(bottomStringText.size())]);
    StartRoutine(CountDown(tournament->roundInfo.startAt));
}

void KDO_TournamentRoundWaitingScreenMediator::OnStart()
{
    // A bye has no match to load.
    if (tournamentModel->gameSceneLoadOperation || players.size() < 2)
        return;
    MVK_Debug::Log("Call open game command by Tournament round waiting screen mediator");
    gameSignals->OpenGame.Dispatch(true);
}

void KDO_TournamentRoundWaitingScreenMediator::OnRemove()
{
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
}

void KDO_TournamentRoundWaitingScreenMediator::RevealOpponents(qsizetype myIndex, double secondsLeft)
{
    // Each has a slice of the time, the last in the list the earliest, and shows up at some moment of it.
    const double slice = secondsLeft / double(players.size());
    int seat = 0;
    for (qsizetype index = 0; index < players.size(); ++index) {
        if (index == myIndex)
            continue;
        ++seat;
        // With four players and 20 seconds left a slice is 5 seconds: seat 1 fills between 15 and
        // 20 seconds from now, seat 2 between 10 and 15, and seat 3 between 5 and 10. Seat 0 is
        // the player's own. A start in the past gives negative delays, which become 0.
        const double delay = secondsLeft - slice * (seat - QRandomGenerator::global()->generateDouble());
        Schedule(std::max(delay, 0.0), [this, seat, index] { view->SetSeat(seat, players[index].playerInfo); });
    }
}

Routine KDO_TournamentRoundWaitingScreenMediator::CountDown(QString startAt)
{
    double remaining = 0;
    do {
        // Read from the server's time on each tick instead of counted down, so late ticks do not
        // add up.
        remaining = appModel->ServerTime.GetTimeSpan(startAt);
        view->SetCountDownTimer(remaining);
        // With 0.1 seconds left the wait is 0.1 and not a full tick, and a past start waits 0 and
        // ends the loop.
        co_await Seconds(std::clamp(remaining, 0.0, TickTime));
    } while (remaining > 0);

    MVK_Debug::Log("#CheckforBingo#");
    if (players.size() == 1)
        OpenScreen(KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN);
    else
        OpenRound();
}

void KDO_TournamentRoundWaitingScreenMediator::OpenRound()
{
    // Taken out of the shared model, so that a later waiting screen does not mistake a used
    // preload for its own.
    const auto preload = std::exchange(tournamentModel->gameSceneLoadOperation, nullptr);
    MVK_Debug::Log("Load Scene Call and gameLoadOp is" + (preload ? preload->name : QString()));
    if (preload)
        preload->allowActivation = true;
    else
        gameSignals->OpenGame.Dispatch(false);
}

} // namespace ostrel::ludo
