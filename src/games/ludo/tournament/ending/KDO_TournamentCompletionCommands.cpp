/*
 * Finds out whether the played tournament is over and, if so, closes the game and shows the
 * winning or lost screen. The first command waits for the server's event and falls back on a
 * backend request; if the player cancels that request, a third waits in the lobby until the round
 * should be settled, then asks again. They share a base that parses the arguments, tells the
 * caller the result and changes screens. A caller's callback passes along this chain until one
 * command answers it.
 */
#include "games/ludo/tournament/ending/KDO_TournamentCompletionCommands.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_IPanelModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"
#include "platform/net/Address.h"

namespace ostrel::ludo {
namespace {
using KDO_SocketConstants::KDO_ResponseEndpoints::TournamentFinished;
// In seconds: how long the socket event may take before the backend is asked.
constexpr double EventTimeLimit = 1;
} // namespace

template <class Base>
void KDO_TournamentCompletionCommand<Base>::Execute()
{
    Base::Execute();
    roundNumber = MVK_SignalDataParser::Parse<int>(this->data, 0);
    isCompleted = MVK_SignalDataParser::Parse<std::function<void(bool)>>(this->data, 1);
}

// Acts on a verdict. An unfinished tournament is only reported to the caller; a finished one
// closes the game, clears the given layers so that no panel covers the ending, and opens the end
// screen.
template <class Base>
void KDO_TournamentCompletionCommand<Base>::Conclude(const KDO_TournamentFinishedVo& outcome, const QList<int>& layers)
{
    MVK_Debug::Log("<CheckTournamentCompleteStatusCommand and winnings are " + outcome.prize);
    if (!outcome.finished)
        return Report(false);
    this->gameSignals->CloseGame.Dispatch();
    for (const int layer : layers)
        this->panelSignals->ClearLayer.Dispatch(layer);
    Report(true);
    // The prize decides the ending: "50" opens the winning screen and then dispatches
    // OnTournamentFinish with the outcome, while "0" opens the lost screen without it.
    if (ToDouble(outcome.prize) <= 0)
        return this->OpenScreen(KDO_ScreenNames::TOURNAMENT_LOST_SCREEN);
    this->OpenScreen(KDO_ScreenNames::TOURNAMENT_WINNING_SCREEN);
    this->gameSignals->OnTournamentFinish.Dispatch(outcome);
}

template <class Base>
void KDO_TournamentCompletionCommand<Base>::Report(bool isOver)
{
    // The callback is taken out before it is called, so it runs at most once for this command;
    // without one, nothing happens.
    if (const auto callback = std::exchange(isCompleted, nullptr))
        callback(isOver);
}

template <class Base>
QString KDO_TournamentCompletionCommand<Base>::TournamentId() const
{
    const auto& tournament = this->gameplayModel->CurrentTournamentData;
    return tournament ? tournament->tournamentId : QString();
}

template <class Base>
void KDO_TournamentCompletionCommand<Base>::ShowInLobby()
{
    // Where the player finds this tournament among the joined ones, should its entry not be held.
    this->gameModel->TableType = KDO_TableType::Tournament;
    this->OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    const QString id = TournamentId();
    // A reference, so the test at the end sees the item assigned below. If the tournament isn't
    // listed, an earlier selection with the same id still opens the popup; any other selection
    // leaves the player in the lobby.
    const auto& selected = this->tournamentModel->selectedTournament;
    const auto& listed = this->tournamentModel->TournamentLobbyResponseVo.items;
    const auto item = std::ranges::find(listed, id, &TournamentItem::id);
    if (item != listed.end())
        this->tournamentModel->selectedTournament = *item;
    if (selected && selected->id == id)
        this->OpenPopup(KDO_PopupNames::TOURNAMENT_DETAILS_POPUP);
}

template <class Base>
bool KDO_TournamentCompletionCommand<Base>::IsWaitingAfterTheFinal() const
{
    const auto& tournament = this->gameplayModel->CurrentTournamentData;
    return tournament && tournament->roundInfo.IsLast()
        && this->panelModel->CurrentScreen == KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN;
}

// The template's members are defined in this source file, so each base it is used with must be
// instantiated here; a further one would fail to link without its own line.
template class KDO_TournamentCompletionCommand<MVK_TimeoutCommand>;
template class KDO_TournamentCompletionCommand<MVK_RetryOrCancelCommand>;

void KDO_CheckTournamentCompleteStatusCommand::Execute()
{
    KDO_TournamentCompletionCommand::Execute();
    // Keeps the command alive while it waits; the event and the timeout each end with the matching
    // Release.
    Retain();
    StartTimeout(EventTimeLimit);
    MVK_Debug::Log("CheckTournamentCompleteStatusCommand");
    connection.Listen(TournamentFinished, this, &KDO_CheckTournamentCompleteStatusCommand::OnTournamentFinished);
}

void KDO_CheckTournamentCompleteStatusCommand::Release()
{
    connection.StopListening(TournamentFinished);
    MVK_TimeoutCommand::Release();
}

void KDO_CheckTournamentCompleteStatusCommand::OnTournamentFinished(const MVK_SocketVo& event)
{
    const auto outcome = ReadEvent<KDO_TournamentFinishedVo>(event);
    // A verdict on another tournament doesn't end the wait.
    if (!outcome || outcome->tournamentId != TournamentId())
        return;
    Conclude(*outcome, {MVK_PanelConstants::DialogLayer});
    Release();
}

void KDO_CheckTournamentCompleteStatusCommand::OnTimeout()
{
    MVK_Debug::Log(" CheckTournamentCompleteStatusCommand timed out automatically.");
    // The callback is handed on rather than answered here, because nothing is known yet: the next
    // command reports to the caller.
    gameSignals->GetTournamentCompleteStatusViaAPI.Dispatch(roundNumber, isCompleted);
    Release();
}

void KDO_GetStatusViaAPI::Execute()
{
    KDO_TournamentCompletionCommand::Execute();
    MVK_Debug::Log("GetStatusViaAPI");
    MVK_Debug::LogFormat(" GetTournamentStatusCompletion, Round No. is {0}, tournament data is {1}", roundNumber,
                         TournamentId());
    SendGet(FormatAddress(KDO_BackendConstants::KDO_RequestEndpoints::GET_TOURNAMENT_COMPLETION_STATUS, TournamentId(),
                          roundNumber));
}

void KDO_GetStatusViaAPI::OnSuccess(const MVK_BackendResponseVo& response)
{
    const auto outcome = response.GetData<KDO_TournamentFinishedVo>();
    if (!outcome)
        return OnUnreadableAnswer();
    // Without a caller, it was asked again once the round was settled: a final that is not over by then leaves
    // nothing to wait for on the qualified screen.
    const bool isFinalUnsettled = !isCompleted && !outcome->finished && IsWaitingAfterTheFinal();
    Conclude(*outcome, {MVK_PanelConstants::PopupLayer, MVK_PanelConstants::DialogLayer});
    if (isFinalUnsettled)
        ShowInLobby();
    MVK_BackendCommand::OnSuccess(response);
}

void KDO_GetStatusViaAPI::OnFailure(const MVK_BackendResponseVo& response, bool shouldRetry, bool showQuitOnRetry)
{
    MVK_Debug::LogWarning("Returned: " + response.ToJson(true));
    // The caller hears "not over" at once instead of waiting for the player to retry or cancel.
    // This command then has no callback left to answer.
    Report(false);
    MVK_RetryOrCancelCommand::OnFailure(response, shouldRetry, showQuitOnRetry);
}

void KDO_GetStatusViaAPI::OnCancel()
{
    ShowInLobby();
    // Sent after the move to the lobby, so the player can go on while the verdict is awaited.
    // False means that this isn't the wait after the final.
    gameSignals->AwaitTournamentVerdict.Dispatch(roundNumber, false);
    MVK_RetryOrCancelCommand::OnCancel();
}

void KDO_AwaitTournamentVerdictCommand::Execute()
{
    // Skips the shared Execute on purpose, since the second argument here is a flag and not a
    // callback.
    MVK_TimeoutCommand::Execute();
    roundNumber = MVK_SignalDataParser::Parse<int>(data, 0);
    const bool isAfterTheFinal = MVK_SignalDataParser::Parse<bool>(data, 1);
    const auto& tournament = gameplayModel->CurrentTournamentData;
    if (!tournament)
        return;
    // With 20 seconds of the round left, the wait is 20 seconds plus the settling time; if the
    // round ended longer ago than that, the value is negative and no wait begins.
    double untilSettled = appModel->ServerTime.GetTimeSpan(tournament->roundInfo.endAt) + RoundSettlingSeconds;
    // Given up, the verdict of a round that is settled already is not asked for again: the popup would only come
    // back. After the final, the answer that led to the qualified screen said "not yet": it is asked once more.
    if (isAfterTheFinal)
        untilSettled = std::max(untilSettled, RoundSettlingSeconds);
    // One wait per tournament is enough, so a second request for the same one ends here, before
    // anything is retained.
    if (!(untilSettled > 0) || tournamentModel->verdictAwaited == tournament->tournamentId)
        return;
    awaitedId = tournament->tournamentId;
    tournamentModel->verdictAwaited = awaitedId;
    Retain();
    MVK_Debug::LogFormat("<KDO_AwaitTournamentVerdictCommand/Execute> Asking again in {0} s", untilSettled);
    StartTimeout(untilSettled);
    connection.Listen(TournamentFinished, this, &KDO_AwaitTournamentVerdictCommand::OnTournamentFinished);
}

void KDO_AwaitTournamentVerdictCommand::Release()
{
    // Clears the mark only if it is this command's own; a wait begun since for another tournament
    // keeps its mark.
    if (tournamentModel->verdictAwaited == awaitedId)
        tournamentModel->verdictAwaited.clear();
    connection.StopListening(TournamentFinished);
    MVK_TimeoutCommand::Release();
}

void KDO_AwaitTournamentVerdictCommand::OnTimeout()
{
    // The null callback marks the request as one without a caller, which lets OnSuccess move the
    // player on from the qualified screen if a final is still undecided.
    if (IsStillAwaited())
        gameSignals->GetTournamentCompleteStatusViaAPI.Dispatch(roundNumber, nullptr);
    Release();
}

void KDO_AwaitTournamentVerdictCommand::OnTournamentFinished(const MVK_SocketVo& event)
{
    const auto outcome = ReadEvent<KDO_TournamentFinishedVo>(event);
    if (!outcome || outcome->tournamentId != awaitedId)
        return;
    // Conclude closes the game and changes the screen, which would tear a player out of another
    // match; for one who has moved on, the wait just ends.
    if (IsStillAwaited())
        Conclude(*outcome, {MVK_PanelConstants::PopupLayer, MVK_PanelConstants::DialogLayer});
    Release();
}

bool KDO_AwaitTournamentVerdictCommand::IsStillAwaited() const
{
    // Where the player was left without the verdict; elsewhere they have moved on, or have had it.
    const QString& screen = panelModel->CurrentScreen;
    return TournamentId() == awaitedId && !gameplayModel->IsPlaying() && !gameplayModel->IsMatching()
        && (screen == KDO_ScreenNames::LOBBY_SCREEN || screen == KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN);
}

} // namespace ostrel::ludo
