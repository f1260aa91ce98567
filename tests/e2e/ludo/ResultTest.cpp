/*
 * Tests what a player meets during and after a match: result screens, playing again, the history,
 * leaving, the bug report, the ping and a player's card. Most start a match through the fixture
 * and bring about an outcome with a control action, a press or mere waiting. They then compare the
 * texts shown and count the requests the sandbox received. The count of "Ludo joinTable" matters
 * most, since StartMatch accounts for one and a second means the player was seated again.
 */
#include "e2e/ludo/LudoPlayer.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "support/FakeDevice.h"

namespace ostrel::test {
namespace {

using namespace ludo;
using testing::ElementsAre;
using LudoResult = LudoPlayer;
using LudoInMatch = LudoPlayer;

// Compares the end of a text, so the name before the amount does not matter. With the sign
// included, "₹ 0" does not match "₹ 10".
MATCHER_P(Wins, amount, "")
{
    return arg.endsWith(amount);
}

TEST_F(LudoResult, TheWinnerSeesTheStandingsAndPlaysAgainWhenTheTimeIsUp)
{
    sandbox.SetConfig({{"features", Json{{"playAgainTimer", 5}}}}, "Ludo");
    StartMatch("furious4-4-10");
    FinishMatch(true);
    WaitForPanel(KDO_ScreenNames::WINNER_SCREEN);
    // Of the five seconds 3.8 are left, which the countdown shows as 4. The step keeps clear of a
    // whole second, where the text changes.
    Step(1.2);
    // Four fees of 10 make 40, of which the winner gets 36.
    EXPECT_THAT(Texts("resultPlayersData"), ElementsAre(Wins("₹ 36.00"), Wins("₹ 0"), Wins("₹ 0"), Wins("₹ 0")));
    EXPECT_TRUE(IsShown("scoreHeading"));
    EXPECT_EQ(Text("secondsText"), "4");
    Screenshot(KDO_ScreenNames::WINNER_SCREEN);

    // Nothing is pressed here: the countdown itself asks for the next table, of the same type as
    // the last.
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN, 5);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 2);
    EXPECT_EQ(sandbox.Last("Ludo joinTable").body["tableTypeId"].AsText(), "furious4-4-10");
}

TEST_F(LudoResult, AResultHeardOfOnReturningWaitsForAPress)
{
    sandbox.SetConfig({{"features", Json{{"playAgainTimer", 5}}}}, "Ludo");
    StartMatch();
    Kill();
    // The match ends while the application is not running, so it learns of the result on its next
    // start. PL1 is the seat that the fixture's constructor gives the player.
    sandbox.Control("ludoFinish", {{"winners", Json::Array({"PL1"})}});
    Start();
    WaitForPanel(KDO_ScreenNames::WINNER_SCREEN);
    // Twice the length of the timer, so a countdown would have run out by now.
    Step(10);
    EXPECT_THAT(Panels(), testing::Contains(KDO_ScreenNames::WINNER_SCREEN));
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 1) << "no paid table without a press";

    Press("playAgainButton");
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 2);
}

TEST_F(LudoResult, AScreenThatIsOpenedOverItselfKeepsTheNewResult)
{
    StartMatch();
    FinishMatch(false);
    WaitForPanel(KDO_ScreenNames::LOST_SCREEN);
    Step(1);
    EXPECT_FALSE(IsShown("scoreHeading"));
    Screenshot(KDO_ScreenNames::LOST_SCREEN);

    // A reference to the model's own pointer, not a copy of it, so the check after going home sees
    // whether the model has let go of the result.
    auto& result = Get<KDO_IGameplayModel>().gameCompletedResVo;
    // Equal in content but a new object. If the screen that closes cleared the model's result, the
    // one that opens would have no standings to show.
    result = std::make_shared<KDO_GameCompletedResVo>(*result);
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(KDO_ScreenNames::LOST_SCREEN));
    Step();
    EXPECT_THAT(Texts("resultPlayersData"), ElementsAre(Wins("₹ 18.00"), Wins("₹ 0")));

    Press("homeButton");
    // Leaves time for an unwanted join to happen before the requests are counted.
    Step(Patience);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 1);
}

TEST_F(LudoResult, TheHistoryShowsTheServersTextsAsWritten)
{
    // The type is one the game does not know and holds markup. It is shown as it came, but for a
    // capital first letter: "quick<i>" becomes "Quick<i>".
    const Json game{{"tableId", "<b>T1"}, {"gameType", "quick<i>"}, {"joinFee", "0"}, {"roomSize", 2}};
    const Json known{{"tableId", "T2"}, {"gameType", "furious4"}, {"joinFee", "5"}, {"roomSize", 4}};
    sandbox.Intercept("GET /history/*", {.patch = Json{{"history", Json::Array({game, known})}}});
    StartSignedIn();
    OpenLink("osg://Account/GameHistory");
    WaitFor("KDO_GameHistoryCellView");
    const QStringList tables = Texts("tableIdText");
    // Stops the test here, as the lines below index both texts.
    ASSERT_EQ(tables.size(), 2);
    EXPECT_TRUE(tables[0].startsWith("<b>T1\nQuick<i> (2 "));
    // A mode that the game knows is named in the player's language.
    const bool inHindi = qEnvironmentVariable("OSTREL_TEST_LANGUAGE") == u"hi";
    EXPECT_TRUE(tables[1].startsWith(inHindi ? "T2\nफ़्यूरियस4 (4 " : "T2\nFurious4 (4 ")) << tables[1].toStdString();
    // A fee of "0" is shown as a word, not as an amount.
    EXPECT_EQ(Text("entryAmountText"), Translated("Lobby_505"));
    Step(1);
    Screenshot("GameHistoryPopup-ludo");
}

TEST_F(LudoInMatch, LeavingAsksFirstAndShowsTheLostFee)
{
    // With a timer of 0 the result screen offers no button to play again, which is checked at the
    // end.
    sandbox.SetConfig({{"features", Json{{"playAgainTimer", 0}}}}, "Ludo");
    StartMatch();
    Press("backButton");
    Press("noButton");
    // Answering no must not reach the server.
    EXPECT_EQ(sandbox.Count("Ludo leaveTable"), 0);

    Press("backButton");
    Press("yesButton");
    WaitForPanel(KDO_ScreenNames::LOST_SCREEN);
    EXPECT_EQ(Text("amountText"), "₹ 10.00");
    EXPECT_FALSE(IsShown("playAgainButton"));
    Screenshot(KDO_ScreenNames::LOST_SCREEN + "-left");
}

TEST_F(LudoInMatch, APlayerWhoIsAwayIsNotSeatedAgainByTheCountdown)
{
    sandbox.SetConfig({{"features", Json{{"playAgainTimer", 5}}}}, "Ludo");
    StartMatch();
    // Three missed turns cost the seat.
    WaitForPanel(KDO_ScreenNames::LOST_SCREEN, 300);
    EXPECT_EQ(Text("amountText"), "₹ 10.00");
    // Again twice the timer: a player who lost the seat by absence must not pay for another one.
    // The press below still seats them.
    Step(10);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 1);
    Screenshot(KDO_ScreenNames::LOST_SCREEN + "-away");

    Press("playAgainButton");
    WaitForPanel(KDO_ScreenNames::JOINWAITING_SCREEN);
    EXPECT_EQ(sandbox.Count("Ludo joinTable"), 2);
}

TEST_F(LudoInMatch, SendsOneBugReport)
{
    StartMatch();
    Press("settingsButton");
    Step(0.5);
    Screenshot(KDO_ScreenNames::GAMEPLAY_SCREEN + "-settings");
    Press("reportButton");
    WaitForPanel("InputPopup");
    Type("inputField", "The die stuck");
    Press("KDO_Hud_505");

    const Json report = sandbox.Last("POST /bug-reports").body;
    // Ties the report to the table being played, as the sandbox knows it.
    EXPECT_EQ(report["tableId"], Table()["tableId"]);
    EXPECT_EQ(report["description"].AsText(), "The die stuck");
    // The trace is a text that itself holds JSON, so its beginning is compared as characters.
    EXPECT_TRUE(report["trace"].AsText().startsWith(R"({"logs":[)"));
    Press("settingsButton");
    // Opening the settings again must not allow a second report for this match.
    EXPECT_FALSE(IsEnabled("reportButton"));
}

TEST_F(LudoInMatch, JudgesThePing)
{
    StartMatch();
    // The limit lies between 149 and 150. A ping of 0 is judged like a slow one, not as the best.
    // The first entry names the pair's type, and the others convert to it.
    for (const auto& [ping, key] : {std::pair{149, "Match_501"}, {150, "Match_502"}, {0, "Match_502"}}) {
        Machine().PingTime = ping;
        // Time for the screen to take up the new ping.
        Step(2.2);
        EXPECT_EQ(Text("pingText"), QString("%1 (%2ms)").arg(Translated(key)).arg(ping));
    }
    Screenshot(KDO_ScreenNames::GAMEPLAY_SCREEN);
}

TEST_F(LudoInMatch, APlayersCardShowsTheirTextsAsWritten)
{
    StartMatch();
    auto card = std::make_shared<MVK_PlayeInfoPopupVo>(KDO_PopupNames::PLAYER_INFO_POPUP);
    card->playerInfoVo = Get<KDO_IGameplayModel>().CurrentTable->players.last().playerInfo;
    card->playerInfoVo.name = "<b>Asha</b>";
    // A rank of 0 is shown as the text of Symbol_009 instead of a number.
    card->playerInfoVo.rank = 0;
    card->playerInfoVo.mobileNumber = {.dialingCode = "91", .number = ""};
    Get<MVK_PanelSignals>().OpenPanel.Dispatch(card);
    WaitForPanel(KDO_PopupNames::PLAYER_INFO_POPUP);
    EXPECT_EQ(Text("nameText"), "<b>Asha</b>");
    EXPECT_FALSE(IsShown("mobileNoText")) << "a dialing code alone";
    EXPECT_FALSE(IsShown("Player_Info_504"));
    EXPECT_EQ(Text("rankText"), Translated("Player_Info_005") + " " + Translated("Symbol_009"));
    Screenshot(KDO_PopupNames::PLAYER_INFO_POPUP);
}

} // namespace
} // namespace ostrel::test
