#include "e2e/callbreak/CallbreakPlayer.h"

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

    PlayToTheResult();
    Step(1);
    const QString result = Form(RESULT_POPUP_PORTRAIT, RESULT_POPUP_LANDSCAPE);
    Screenshot(result);
    const Json table = Table();
    EXPECT_EQ(table["status"].AsText(), "gameEnd");
    EXPECT_EQ(sandbox.Count("Callbreak throwCard"), 26);
    EXPECT_EQ(sandbox.Count("Callbreak handBid"), 2);

    Press(result + "/scoreboardButton");
    const QString scoreboard = Form(SCOREBOARD_POPUP_PORTRAIT, SCOREBOARD_POPUP_LANDSCAPE);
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
