#include "core/socket/MVK_ISocketService.h"
#include "driver/Finder.h"
#include "e2e/megatournament/MegaGame.h"
#include "games/common/board/BoardPicture.h"
#include "games/common/board/pieces/BoardCell.h"
#include "games/common/gameplay/GameplayConstants.h"
#include "games/megatournament/MT_GameSignals.h"
#include "games/megatournament/entry/MT_PlayTournamentCommand.h"
#include "platform/json/JsonFields.h"
#include "platform/scene/Stage.h"
#include "platform/signals/Owner.h"
#include "platform/storage/PreferenceFile.h"
#include "platform/text/Format.h"
#include "ui/buttons/Button.h"

namespace ostrel::test {
namespace {

using namespace megatournament;

class MegaTournamentGame : public MegaGame {
protected:
    /// Plays to the end, and checks at every turn that the board and the score are the sandbox's.
    void PlayWatched()
    {
        for (int actions = 0; actions < 400 && !HasFailure(); ++actions) {
            WaitUntil([&] { return Panels().contains(Gameover) || IsMyTurn(); });
            if (Panels().contains(Gameover))
                return;
            if (Game()["status"].AsText() != "playing") {
                Step();
                continue;
            }
            WaitForBoard();
            Act();
        }
    }

    /// Keeps the connection down for so long, and waits until the game has been sent again.
    void Cut(double seconds)
    {
        const qsizetype before = sandbox.Sent("ZizeDureVuzavorive reconnectGame").size();
        sandbox.Disconnect("ZizeDureVuzavorive");
        Step(seconds);
        sandbox.Reconnect("ZizeDureVuzavorive");
        WaitUntil([&] { return sandbox.Sent("ZizeDureVuzavorive reconnectGame").size() > before; });
    }
};

TEST_F(MegaTournamentGame, AnEntryIsPlayedToTheGameOverWhichShowsTheSandboxsResult)
{
    SetUpGames({{"totalMoves", 8}});
    // A six brings a pawn out and rolls again; the three moves it; then the pawn walks on.
    ScriptDice({6, 3, 6, 6, 2, 5, 4, 1, 3, 6, 5});
    StartEntry();
    const Json first = Game();
    EXPECT_EQ(Text("tableCode"), first["tableId"].AsText());
    EXPECT_EQ(Text("winAmountText"), "₹ 900");
    WaitForBoard();
    Step(1);
    Screenshot(Gameplay);
    PlayWatched();
    WaitForPanel(Gameover);
    const Json result = sandbox.Sent("ZizeDureVuzavorive gameFinished").last().body;
    EXPECT_EQ(Text("yourHighScoreText"), ToText(result["score"].AsDouble()));
    EXPECT_EQ(Text("globalHighScoreText"), ToText(result["highestScore"].AsDouble()));
    EXPECT_EQ(Text("rankText"), ToText(result["rank"].AsInt()));
    EXPECT_EQ(Text("remainingEntries"), "1");
    EXPECT_EQ(Text("tableIdText"), first["tableId"].AsText());
    EXPECT_EQ(Get<PreferenceFile>().GetString("IsPlaying"), "False");
    Screenshot(Gameover);

    Press("leaderboardButton");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::LeaderboardPopup);
    WaitFor("MT_TournamentLeaderboardCellView");
    EXPECT_TRUE(Shows(ToText(result["score"].AsDouble())));
    Press(MT_PanelConstants::MT_PopupNames::LeaderboardPopup + "/closeButton");
    WaitUntilGone(MT_PanelConstants::MT_PopupNames::LeaderboardPopup);

    // The next entry starts from the game-over screen, and can be left early.
    Press("playAgainButton");
    WaitForGame();
    EXPECT_NE(Game()["tableId"], first["tableId"]);
    WaitForMyTurn();
    Press("backButton");
    WaitForPanel(Dialog);
    Press("Common_014");
    WaitForPanel(Gameover);
    EXPECT_EQ(Text("remainingEntries"), "0");
    EXPECT_FALSE(IsShown("playAgainButton"));
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive readyToStart"), 2);
    EXPECT_EQ(sandbox.Sent("ZizeDureVuzavorive exception").size(), 0);

    // The details name the player's best entry and the tournament's best, as the sandbox lists them.
    Press("closeButton");
    WaitForPanel(Lobby);
    WaitFor("Solo Sprint");
    Press("Solo Sprint/viewCardButton");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    Step(0.5);
    Json listed;
    for (const Message& page : sandbox.Sent(List)) {
        for (const Json& item : page.body["items"].Items()) {
            if (item["name"].AsText() == "Solo Sprint")
                listed = item;
        }
    }
    ASSERT_GT(listed["myHighestScore"].AsDouble(), 0);
    EXPECT_EQ(Text("yourScoreValueText"), ToText(listed["myHighestScore"].AsDouble()));
    EXPECT_EQ(Text("highScoreValueText"), ToText(listed["highestScore"].AsDouble()));
    EXPECT_EQ(ToText(listed["myHighestScore"].AsDouble()), ToText(result["highestScore"].AsDouble()));
    Press(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup + "/closeButton");
    WaitUntilGone(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);

    // The newest rows of the history are the two entries.
    Press("MT_LobbyScreen_Bundle/backButton");
    WaitForPanel("HomeScreen");
    const QString tournament = "M1002";
    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option3");
    WaitFor("MT_GameHistoryCellView");
    const QStringList ids = Texts("MT_GameHistoryCellView/tournamentIdText");
    ASSERT_GE(ids.size(), 2);
    EXPECT_TRUE(ids[0].contains(tournament)) << ids[0].toStdString();
    EXPECT_TRUE(ids[1].contains(tournament)) << ids[1].toStdString();
}

TEST_F(MegaTournamentGame, ASkipCostsALifeAndTheLastOneEndsTheGame)
{
    SetUpGames({{"lives", 2}});
    StartEntry();
    WaitForMyTurn();
    // Back before the first turn had come would only be logged; now it asks, and "no" stays.
    Press("backButton");
    WaitForPanel(Dialog);
    Press("Common_015");
    WaitUntilGone(Dialog);
    for (int lives = 1; lives >= 0; --lives) {
        WaitUntil([this] { return IsShown("skipButton"); });
        Press("skipButton");
        WaitForPanel(Dialog);
        Press("Common_014");
        if (lives > 0) {
            WaitUntil([&] { return Game()["lives"].AsInt() == lives; });
            WaitForBoard();
        }
    }
    WaitForPanel(Gameover);
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive skipTurn"), 2);
}

TEST_F(MegaTournamentGame, PawnsComingHomeShowTheirBonusAndTheMovesLeftGiveTheirsAtTheEnd)
{
    StartEntry();
    sandbox.Control("megaPawns",
                    {{"pawns", Json{{"PW1-1", "H105"}, {"PW1-2", "H104"}, {"PW1-3", "H103"}, {"PW1-4", "H102"}}}});
    ScriptDice({1, 2, 3, 4});
    WaitForMyTurn();
    WaitForBoard();
    for (int home = 1; home <= 4; ++home) {
        Act();
        Act();
        if (home == 1) {
            WaitUntil([this] { return IsShown("pawnHomeBonusText"); });
            EXPECT_EQ(Text("pawnHomeBonusText"), "50\n" + Translated("MT_GamePlay_011"));
            Screenshot(Gameplay + "-home");
        }
        if (home < 4) {
            WaitForMyTurn();
            WaitForBoard();
        }
    }
    WaitUntil([this] { return IsShown("megaBonusText"); });
    const Json bonus = sandbox.Sent("ZizeDureVuzavorive remainingMovesBonus").last().body;
    EXPECT_EQ(Text("remainingMovesText"), ToText(bonus["remainingMoves"].AsInt()));
    EXPECT_EQ(Text("pointsPerMoveText"), "5");
    EXPECT_EQ(Text("megaBonusText"),
              Translated("MT_GamePlay_005") + " " + ToText(bonus["bonus"].AsDouble()) + " "
                  + Translated("MT_GamePlay_006"));
    Screenshot(Gameplay + "-bonus");
    WaitForPanel(Gameover);
    EXPECT_EQ(Text("yourHighScoreText"),
              ToText(sandbox.Sent("ZizeDureVuzavorive gameFinished").last().body["score"].AsDouble()));
}

TEST_F(MegaTournamentGame, AKnockOutShowsItsPointsAndBonusAndGivesTheMoveBack)
{
    StartEntry();
    // The sandbox's rival PW3-1 stands on "18", a step ahead.
    sandbox.Control("megaPawns", {{"pawns", Json{{"PW1-1", "17"}}}});
    ScriptDice({1});
    WaitForMyTurn();
    WaitForBoard();
    const int movesLeft = Game()["remainingMoves"].AsInt();
    Act();
    Act();
    WaitUntil([this] { return IsShown("extraMovesText"); });
    EXPECT_EQ(Text("extraMovesText"), Translated("MT_GamePlay_012"));
    const Json moved = sandbox.Sent("ZizeDureVuzavorive movePawnRes").last().body;
    ASSERT_TRUE(moved["gotExtraMove"].AsBool());
    ASSERT_EQ(moved["movedPawns"].Items().size(), 2);
    EXPECT_EQ(moved["movedPawns"].At(1)["pawn"].AsText(), "PW3-1");
    EXPECT_TRUE(test::IsShown(Seat().scoreChangeAnimationParent.Get()));
    EXPECT_EQ(Seat().scoreChangeText->Text(),
              Format("+{0} ★ +{1}", moved["turnScore"].AsInt(), ToText(moved["bonus"].AsDouble())));
    WaitForMyTurn();
    WaitForBoard();
    EXPECT_EQ(Game()["remainingMoves"].AsInt(), movesLeft);
    EXPECT_NE(Shown()["pawns"]["PW3-1"].AsText(), "18");
}

TEST_F(MegaTournamentGame, APawnAtHomeIsListedThereOnceHoweverItGotThere)
{
    SetUpGames({{"turnSeconds", 120}});
    StartEntry();
    sandbox.Control("megaPawns", {{"pawns", Json{{"PW1-1", "H105"}}}});
    ScriptDice({1, 6});
    WaitForMyTurn();
    WaitForBoard();
    const auto homeList = [this] {
        auto* home = static_cast<games::FinalHomeCell*>(Get<MT_IBoardModel>().FindCell(games::BoardRules::FinalHome));
        QStringList listed = home->PawnIds();
        for (const auto side : {games::BoardRules::HomeSide::Bottom, games::BoardRules::HomeSide::Left,
                                games::BoardRules::HomeSide::Top, games::BoardRules::HomeSide::Right})
            listed += home->PawnIdsAt(side);
        return listed;
    };
    // A resume that comes while the move home still plays, and then another one.
    Act();
    Act();
    sandbox.Control("megaPawns", {{"pawns", Json{{"PW1-1", "Home"}}}});
    Step(0.1);
    sandbox.Control("megaPawns", {{"pawns", Json{{"PW1-1", "Home"}}}});
    WaitForMyTurn();
    WaitForBoard();
    Step(1);
    EXPECT_THAT(homeList(), testing::ElementsAre("PW1-1", "PW1-1"));
}

TEST_F(MegaTournamentGame, WhatTheBoardCannotShowIsPassedOverAndTheGamePlaysOn)
{
    SetUpGames({{"turnSeconds", 120}});
    ScriptDice({6, 3});
    StartEntry();
    WaitForMyTurn();
    WaitForBoard();
    const QString table = Game()["tableId"].AsText();
    // A resume as the sandbox sends it, with an unknown pawn and a cell that is on no board.
    sandbox.Control("megaPawns", {{"pawns", Json::Object()}});
    WaitForBoard();
    Json resume = sandbox.Sent("ZizeDureVuzavorive reconnectGame").last().body;
    Json tableInfo = resume["tableInfo"];
    Json positions = tableInfo["pawnPositions"];
    positions.Append(Json{{"pawn", "PW9-1"}, {"position", "5"}, {"points", 5}});
    positions.Append(Json{{"pawn", "PW1-2"}, {"position", "99"}, {"points", 5}});
    tableInfo.Set("pawnPositions", positions);
    resume.Set("tableInfo", tableInfo);

    const Json score = Game()["score"];
    const struct {
        const char* what;
        const char* event;
        Json payload;
    } cases[] = {
        {"a die of 7", "rollDiceRes", Json{{"dice", 7}, {"tableId", table}}},
        {"a die of 0", "rollDiceRes", Json{{"dice", 0}, {"tableId", table}}},
        {"an unknown pawn moved", "movePawnRes",
         Json{{"movedPawns", Json::Array({Json{{"pawn", "PW9-1"}, {"position", "5"}, {"usedDice", 5}, {"points", 5}}})},
              {"score", score},
              {"bonus", 0},
              {"totalBonus", 0},
              {"turnScore", 0},
              {"tableId", table},
              {"gotExtraMove", false}}},
        {"a resume with an unknown pawn and cell", "reconnectGame", resume},
    };
    // Each is followed by the turn once more, which must come at once: nothing waits for the event's time limit.
    const Json turn = sandbox.Sent("ZizeDureVuzavorive next").last().body;
    for (const auto& [what, event, payload] : cases) {
        SCOPED_TRACE(what);
        sandbox.Push("ZizeDureVuzavorive", event, payload);
        sandbox.Push("ZizeDureVuzavorive", "next", turn);
        WaitUntil([this] { return IsMyTurn(); }, 2);
        WaitForBoard();
    }
    EXPECT_TRUE(Get<MT_IGameplayModel>().GetAllRolledDices() == QList<int>(3, MT_IGameplayModel::NoDice));

    // A resume that names a player with no seat changes nothing that the next true one cannot put right.
    Json stranger = resume;
    tableInfo.Set("myPlayerId", "PL7");
    stranger.Set("tableInfo", tableInfo);
    sandbox.Push("ZizeDureVuzavorive", "reconnectGame", stranger);
    Step(1);
    sandbox.Control("megaPawns", {{"pawns", Json::Object()}});
    WaitForMyTurn();
    WaitForBoard();
    // The queue goes on: the roll and the move that follow are played.
    Act();
    Act();
    WaitForMyTurn();
    WaitForBoard();
    EXPECT_EQ(sandbox.Sent("ZizeDureVuzavorive exception").size(), 0);
}

TEST_F(MegaTournamentGame, ABurstOfEventsIsPlayedInOrder)
{
    SetUpGames({{"turnSeconds", 2}});
    ScriptDice({6});
    StartEntry();
    WaitForMyTurn();
    for (const char* event : {"next", "rollDiceRes", "movePawnRes"})
        sandbox.Intercept(QString("ZizeDureVuzavorive ") + event, {.hold = true});
    // The roll and its turn, then two turns that time out, each with a life fewer.
    Press("myDice");
    Step(4.5);
    ASSERT_EQ(Game()["lives"].AsInt(), 1);
    sandbox.Restore();
    WaitForBoard();
    EXPECT_EQ(Text("moveLeftText"), "24 " + Translated("MT_GamePlay_004"));
    EXPECT_TRUE(Seat().OccuredDiceValue().isEmpty());
}

TEST_F(MegaTournamentGame, AnEntryWithoutAnAnswerFreesPlayAfterFifteenSeconds)
{
    sandbox.Intercept("ZizeDureVuzavorive playTournamentGame", {.drop = true, .times = 1});
    OpenLobby();
    ScrollTo("Solo Sprint");
    Press("Solo Sprint/viewCardButton");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    Step(0.5);
    Press("playButton");
    Step(MT_PlayTournamentCommand::AnswerSeconds - 1);
    EXPECT_FALSE(Find<Button>("playButton").IsInteractable() && !Find<Button>("playButton").IsBusy());
    Step(2);
    EXPECT_TRUE(Find<Button>("playButton").TakesInput());
    Press("playButton");
    WaitForGame();
}

TEST_F(MegaTournamentGame, OpensThatComeWhileTheGameLoadsLeaveItsFlagToTheLoad)
{
    OpenLobby();
    ScrollTo("Solo Sprint");
    Press("Solo Sprint/viewCardButton");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::TournamentDetailsPopup);
    Step(0.5);
    // Two more opens come as the first starts to load: the second is refused, and so must the third be.
    auto& gameplay = Get<MT_IGameplayModel>();
    auto& signals = Get<MT_GameSignals>();
    Owner listener;
    int loads = 0;
    bool flagHeld = true;
    listener.Listen(signals.ShowLoading, [&] {
        if (loads++ > 0)
            return;
        signals.OpenGame.Dispatch(false);
        flagHeld = flagHeld && gameplay.IsOpeningGame;
        signals.OpenGame.Dispatch(true);
        flagHeld = flagHeld && gameplay.IsOpeningGame;
    });
    Press("playButton");
    WaitForGame();
    EXPECT_TRUE(flagHeld);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(gameplay.IsOpeningGame);
    listener.StopListening(signals.ShowLoading);

    // So the next entry opens its game too.
    WaitForMyTurn();
    Press("backButton");
    WaitForPanel(Dialog);
    Press("Common_014");
    WaitForPanel(Gameover);
    Press("playAgainButton");
    WaitForGame();
}

TEST_F(MegaTournamentGame, TheDarkBoardIsTheSettingThatLudoKeepsToo)
{
    StartEntry();
    // The seat's picture opens the player's own card.
    Press("LBSeat/profile");
    WaitForPanel(MT_PanelConstants::MT_PopupNames::PLAYER_INFO_POPUP);
    EXPECT_TRUE(Shows(sandbox.Profile()["username"].AsText()));
    // No server names the player's own address to the client, so the card has no such row.
    EXPECT_FALSE(Shows("Player_Info_505"));
    Step(0.5);
    Screenshot(MT_PanelConstants::MT_PopupNames::PLAYER_INFO_POPUP);
    Press(MT_PanelConstants::MT_PopupNames::PLAYER_INFO_POPUP + "/closeButton");
    WaitUntilGone(MT_PanelConstants::MT_PopupNames::PLAYER_INFO_POPUP);

    EXPECT_FALSE(Find<games::BoardPicture>("boardImage").IsDark());
    Press("settingsButton");
    Step(0.5);
    Screenshot(Gameplay + "-settings");
    Press("modeToggle");
    EXPECT_TRUE(Find<games::BoardPicture>("boardImage").IsDark());
    EXPECT_EQ(Get<PreferenceFile>().GetInt(games::GameplayPreferenceKeys::DarkMode), 1);
    Press("closeButton");
    Step(0.5);
    Screenshot(Gameplay + "-dark");

    Kill();
    Start();
    WaitForGame();
    EXPECT_TRUE(Find<games::BoardPicture>("boardImage").IsDark());
}

TEST_F(MegaTournamentGame, ACutOrARestartAtAnyPointOfATurnResumesTheSandboxsGame)
{
    // Each cut spends the clock of the action it interrupts, and the restart comes with about a second of it left:
    // on a loaded machine the restart takes a few frames more and the turn, and a life, ran out before the compare.
    SetUpGames({{"turnSeconds", 120}});
    // Two sixes held, then a pawn out and the other six spent on it.
    ScriptDice({6, 6, 3, 6, 2, 4, 5, 1, 3});
    StartEntry();
    for (int point = 0; point < 6 && !HasFailure(); ++point) {
        SCOPED_TRACE(testing::Message() << "cut after " << point << " actions");
        Act();
        Step(0.1 * point);
        Cut(point % 2 == 0 ? 0 : 2);
        WaitForMyTurn();
        WaitForBoard();
    }
    const Json before = Truth();
    Kill();
    Start();
    WaitForGame();
    WaitForBoard();
    EXPECT_EQ(Truth(), before);
    const auto dice = FromJsonValue<QList<int>>(Game()["dice"]);
    QList<int> held = Get<MT_IGameplayModel>().GetAllRolledDices();
    held.removeAll(MT_IGameplayModel::NoDice);
    EXPECT_THAT(held, testing::UnorderedElementsAreArray(dice));
    EXPECT_THAT(Seat().OccuredDiceValue(), testing::UnorderedElementsAreArray(dice));
    Act();
    WaitForMyTurn();
    WaitForBoard();
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive readyToStart"), 1);
    EXPECT_EQ(sandbox.Sent("ZizeDureVuzavorive exception").size(), 0);
}

TEST_F(MegaTournamentGame, AKillWhileARollOrAMoveIsUnderWayResumesTheSandboxsGame)
{
    SetUpGames({{"turnSeconds", 120}});
    // A six and its second roll, a move, then a roll and its move.
    ScriptDice({6, 3, 5, 2});
    StartEntry();
    // Right after the press, while the die rolls and while the pawn walks.
    for (const double after : {0.0, 0.3, 0.3, 0.0, 0.5}) {
        SCOPED_TRACE(testing::Message() << "killed " << after << " s after an action");
        WaitForMyTurn();
        WaitForBoard();
        Act();
        Step(after);
        Kill();
        Start();
        WaitForGame();
    }
    WaitForMyTurn();
    WaitForBoard();
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive readyToStart"), 1);
    EXPECT_EQ(sandbox.Sent("ZizeDureVuzavorive exception").size(), 0);
}

TEST_F(MegaTournamentGame, AGameThatEndedWhileTheConnectionWasDownShowsItsResult)
{
    SetUpGames({{"lives", 1}, {"turnSeconds", 2}});
    StartEntry();
    sandbox.Disconnect("ZizeDureVuzavorive");
    Step(4);
    ASSERT_EQ(Game()["status"].AsText(), "finished");
    sandbox.Reconnect("ZizeDureVuzavorive");
    WaitForPanel(Gameover);
    EXPECT_EQ(Text("yourHighScoreText"), "0");
    EXPECT_FALSE(IsBoardShown() && Stage::Get().IsSceneLoaded(MT_SceneNames::Game));
}

TEST_F(MegaTournamentGame, AGameTheServerDoesNotFindIsAskedForOnceAndThenLeftForTheLobby)
{
    StartEntry();
    const QString table = Game()["tableId"].AsText();
    sandbox.Push("ZizeDureVuzavorive", "reconnectGame", {{"isReconnected", false}});
    WaitUntil([&] { return sandbox.Count("ZizeDureVuzavorive forceReconnect") == 1; });
    EXPECT_EQ(sandbox.Last("ZizeDureVuzavorive forceReconnect").body["tableId"].AsText(), table);
    // The sandbox still has the game, and says so.
    WaitForMyTurn();
    WaitForBoard();

    sandbox.Push("ZizeDureVuzavorive", "reconnectGame", {{"isReconnected", false}, {"forceReconnect", true}});
    WaitForPanel(Lobby);
    EXPECT_FALSE(Stage::Get().IsSceneLoaded(MT_SceneNames::Game));
    EXPECT_EQ(sandbox.Count("ZizeDureVuzavorive forceReconnect"), 1);
}

TEST_F(MegaTournamentGame, AStartedGameWithoutItsTableLeadsToTheLobby)
{
    StartEntry();
    sandbox.Push("ZizeDureVuzavorive", "reconnectGame", {{"isReconnected", true}, {"status", "started"}});
    WaitForPanel(Lobby);
    EXPECT_FALSE(Stage::Get().IsSceneLoaded(MT_SceneNames::Game));
    EXPECT_EQ(Get<PreferenceFile>().GetString("IsPlaying"), "False");
}

} // namespace
} // namespace ostrel::test
