#include "e2e/callbreak/CallbreakPlayer.h"
#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;

/// In portrait and in landscape, as the profile's switch sets it.
struct CallbreakGame : CallbreakPlayer, testing::WithParamInterface<bool> {
    static QString Form(const QString& portrait, const QString& landscape) { return GetParam() ? landscape : portrait; }
};

TEST_P(CallbreakGame, PlaysAWholeGameToTheResultAndThenAgain)
{
    using namespace TKO_PopupNames;
    const QString screen = Form(TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT, TKO_ScreenNames::GAMEPLAY_SCREEN_LANDSCAPE);
    SetUpTables({{"seat", "PL1"},
                 {"dealer", "PL4"},
                 {"rounds", 2},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}, {"betweenRounds", 3}}}});
    sandbox.SetWallet({{"main", 100}});
    StartSignedIn();
    if (GetParam())
        ChooseLandscape();
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(screen);
    // The search counts down to its deadline, and then the round to its start.
    const QString seconds = Translated("TKO_Gameplay_005");
    EXPECT_EQ(Text("TKO_MatchingView/matchingText"), Translated("TKO_Gameplay_003") + "\n30 " + seconds);
    Screenshot(screen + "-matching");
    WaitUntil([&] { return IsShown("TKO_RoundView/roundText"); });
    EXPECT_EQ(Text("TKO_RoundView/roundText"),
              Translated("TKO_Scoreboard_004") + " 1 " + Translated("TKO_Gameplay_010") + " \n2 " + seconds);
    WaitUntil([&] { return Text("TKO_RoundView/roundText").endsWith("\n1 " + Translated("TKO_Gameplay_503")); });
    Screenshot(screen + "-roundStart");

    WaitUntil([this] { return IsBidAsked(); }, 60);
    Step(0.6);
    Screenshot(Form(HAND_BID_SELECTION_POPUP_POTRAIT, HAND_BID_SELECTION_POPUP_LANDSCAPE));
    Act();
    WaitUntil([this] { return !PlayableCards().isEmpty(); }, 60);
    Screenshot(screen);

    // The table's scoreboard button asks once, and rests until the answer opens the scoreboard.
    const QString scoreboard = Form(SCOREBOARD_POPUP_PORTRAIT, SCOREBOARD_POPUP_LANDSCAPE);
    sandbox.Intercept("Callbreak scoreboardRes", {.hold = true, .times = 1});
    Press("scoreboardBoardButton");
    Step(0.5);
    EXPECT_EQ(sandbox.Count("Callbreak scoreboard"), 1);
    EXPECT_FALSE(IsEnabled("scoreboardBoardButton"));
    sandbox.Restore("Callbreak scoreboardRes");
    WaitForPanel(scoreboard);
    EXPECT_TRUE(IsEnabled("scoreboardBoardButton"));
    Press(scoreboard + "/closeButton");
    WaitUntilGone(scoreboard);

    // The first round's end opens the scoreboard by itself, and the next deal closes it.
    PlayUntil([&] { return Panels().contains(scoreboard); });
    WaitForPanel(scoreboard);
    WaitUntilGone(scoreboard, 30);
    EXPECT_EQ(Get<TKO_IGameModel>().GameStatus(), "dealCards");
    EXPECT_EQ(Table()["roundNo"].AsInt(), 2);

    // The winners' seats celebrate before the result opens.
    const QString result = Form(RESULT_POPUP_PORTRAIT, RESULT_POPUP_LANDSCAPE);
    PlayUntil([&] { return !CelebratedSeats().isEmpty() || Panels().contains(result); });
    EXPECT_FALSE(Panels().contains(result));
    const Json ended = Table();
    QStringList winners;
    for (const Json& winner : ended["winners"].Items())
        winners.append(winner.AsText());
    winners.sort();
    EXPECT_EQ(CelebratedSeats(), winners);

    PlayToTheResult();
    Step(1);
    Screenshot(result);
    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "gameEnd");
    EXPECT_EQ(sandbox.Count("Callbreak throwCard"), 26);
    EXPECT_EQ(sandbox.Count("Callbreak handBid"), 2);

    Press(result + "/scoreboardButton");
    WaitForPanel(scoreboard);
    Step(1);
    Screenshot(scoreboard);
    Press(scoreboard + "/closeButton");
    WaitUntilGone(scoreboard);

    // The player bid and threw himself, so the countdown runs; the button does not wait for it.
    Press(result + "/playAgainButton");
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 2; });
    WaitForPanel(screen);
    EXPECT_EQ(sandbox.Last("Callbreak joinTable").body["tableTypeId"].AsText(), "callbreak-10");
}

INSTANTIATE_TEST_SUITE_P(Forms, CallbreakGame, testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

} // namespace
} // namespace ostrel::test
