/*
 * Ends a match and picks the screen that follows. One command takes both a game's result and a
 * tournament round's, told apart by the type of the first value it is given. A tournament round
 * first asks whether the whole tournament is over and goes on in a callback; other results are
 * shown at once. Both paths go through CloseMatch, which closes the game and reports whether there
 * are winners to show.
 */
#include "games/ludo/match/ending/KDO_ResultCommands.h"

#include "core/requests/MVK_DialogVo.h"
#include "core/services/MVK_IAnalyticsService.h"

namespace ostrel::ludo {

void KDO_GameCompletedCommand::Execute()
{
    MVK_Debug::Log("Game Completed Command");
    // The pointer form of any_cast gives null for another type instead of throwing, which makes it
    // usable as the test. It needs `data` to hold at least one value.
    const auto* round = std::any_cast<KDO_RoundFinishedVo>(&data.front());
    if (round && IsTournament()) {
        gameSignals->GetTournamentCompleteStatus.Dispatch(
            round->roundNo, Callback(&KDO_GameCompletedCommand::OnTournamentStatus, *round));
        // The queued event is not ended here: OnTournamentStatus does that after showing the
        // round's result, and the signal may be sent only once for each event.
        return;
    }
    if (round) {
        LogError("Execute", "A round's result outside a tournament, moving to Lost screen");
        // False means that CloseMatch has already opened its own dialog, so no screen may follow.
        if (CloseMatch(round->winners))
            OpenScreen(KDO_ScreenNames::LOST_SCREEN);
    } else {
        ShowGameResult(MVK_SignalDataParser::Parse<KDO_GameCompletedResVo>(data, 0));
    }
    gameSignals->ResCommandCompleted.Dispatch();
}

bool KDO_GameCompletedCommand::IsTournament() const
{
    // Either source is enough. Without a table the model's mode alone decides.
    const auto& table = gameplayModel->CurrentTable;
    return gameplayModel->gameMode() == KDO_GameMode::tournament
        || (table && table->GetGameMode() == KDO_GameMode::tournament);
}

void KDO_GameCompletedCommand::OnTournamentStatus(const KDO_RoundFinishedVo& round, bool isCompleted)
{
    // When the tournament is over, this returns before the match is closed or a round's screen is
    // opened.
    if (isCompleted) {
        MVK_Debug::Log("Round completed and tournament is over");
        return;
    }
    ShowRoundResult(round);
    gameSignals->ResCommandCompleted.Dispatch();
    MVK_Debug::Log("Round completed, move to next screen");
}

void KDO_GameCompletedCommand::ShowRoundResult(const KDO_RoundFinishedVo& round)
{
    if (!CloseMatch(round.winners))
        return;
    // Tested before the winners, because an empty id would otherwise be taken for a player who
    // lost.
    if (gameplayModel->MyPlayerId().isEmpty()) {
        OpenScreen(KDO_ScreenNames::LOBBY_SCREEN);
    } else if (round.winners.contains(gameplayModel->MyPlayerId())) {
        MVK_Debug::Log("<RoundCompletedCommand/Execute> Bingo Screen");
        OpenScreen(KDO_ScreenNames::TOURNAMENT_BINGO_SCREEN);
    } else {
        MVK_Debug::Log("<RoundCompletedCommand/Execute>  Temparory LostScreen");
        OpenScreen(KDO_ScreenNames::TOURNAMENT_LOST_SCREEN);
    }
}

void KDO_GameCompletedCommand::ShowGameResult(const KDO_GameCompletedResVo& result)
{
    const QStringList winners = result.GetWinners();
    if (!CloseMatch(winners))
        return;
    // Stored before a screen opens, so that the result is in place for whatever reads it from the
    // model.
    gameplayModel->gameCompletedResVo = std::make_shared<KDO_GameCompletedResVo>(result);
    gameplayModel->isResultWatched = true;
    const QString me = gameplayModel->MyPlayerId();
    MVK_Debug::LogFormat("<GameCompletedCommand/Execute> GameplayModel.MyPlayerId: {0}, GameCompletedResVo.winner: {1}",
                         me, ToJson(winners));
    if (winners.contains(me)) {
        MVK_Debug::Log("Winner Id is" + me);
        MVK_Debug::Log("<GameCompletedCommand/Execute> WinnerScreen");
        if (gameplayModel->CurrentTable)
            gameplayModel->CurrentTable->winningAmount = result.winningAmount;
        OpenScreen(KDO_ScreenNames::WINNER_SCREEN);
    } else {
        MVK_Debug::Log("<GameCompletedCommand/Execute> LostScreen");
        OpenScreen(KDO_ScreenNames::LOST_SCREEN);
    }
    // Counts wins and losses alike. A match without winners has returned above and is not
    // reported.
    ReportPlayedGame();
}

bool KDO_GameCompletedCommand::CloseMatch(const QStringList& winners)
{
    gameSignals->CloseGame.Dispatch();
    // Cleared before the dialog below is opened, so that old dialogs go and the new one stays.
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    MVK_Debug::LogFormat("Does game has winners : {0}", winners.isEmpty() ? "False" : "True");
    if (!winners.isEmpty())
        return true;

    MVK_Debug::LogError("<GameCompletedCommand/Execute> Something went wrong as winner is null.");
    auto dialog = Confirmation("Common_005", "KDO_GameComplete_001");
    dialog.YesButtonText = "Home_001";
    dialog.OnYesButtonClicked = [panels = panelSignals.Get()] {
        // This command's context, and with it all that it could look up, is gone by then.
        panels->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(KDO_ScreenNames::LOBBY_SCREEN));
    };
    OpenPanel(std::move(dialog));
    return false;
}

void KDO_GameCompletedCommand::ReportPlayedGame()
{
    // Tournament has no entry, so it logs only the two general events, while a quick game logs
    // those and "ludo_quick_played".
    static const QMap<KDO_GameMode, QString> modeEvents{
        {KDO_GameMode::classic, "ludo_classic_played"},
        {KDO_GameMode::quick, "ludo_quick_played"},
        {KDO_GameMode::furious4, "ludo_furious_played"},
    };
    analyticsService->LogEvent("game_played");
    analyticsService->LogEvent("ludo_played");
    if (modeEvents.contains(gameplayModel->gameMode()))
        analyticsService->LogEvent(modeEvents.value(gameplayModel->gameMode()));
}

void KDO_GameDiscardedCommand::Execute()
{
    MVK_Debug::LogWarning("GameDiscardedCommand with tableId " + gameplayModel->TableId());
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
    auto dialog = Confirmation("Common_005", "KDO_Match_503");
    dialog.YesButtonText = "KDO_Match_504";
    // The game is still open behind this dialog and closes when the button is pressed, whereas
    // CloseMatch closes it before its dialog appears.
    dialog.OnYesButtonClicked = Callback([this] { CloseGameToLobby(); });
    OpenPanel(std::move(dialog));
}

} // namespace ostrel::ludo
