/*
 * Plays a one-round game to its result, then opens that game's scoreboard from the account's
 * history, where no table is loaded. One test walks through the answers that the scoreboard
 * request can get: a normal one, a late 404 for a popup already closed, a 400 and a 404 told in
 * the popup, and a 401 that leads to the sign-in. Each interception serves a single request, so it
 * must be set just before the press meant to use it. The sandbox's request count runs on through
 * the test.
 */
#include "e2e/callbreak/CallbreakPlayer.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;
using CallbreakHistory = CallbreakPlayer;

TEST_F(CallbreakHistory, AFinishedGamesRowOpensItsScoreboardWithNoGameLoaded)
{
    SetUpTables({{"seat", "PL2"},
                 {"rounds", 1},
                 {"pace", 0.3},
                 {"botsAfter", 1},
                 {"timings", Json{{"roundStart", 2}, {"deal", 2}, {"turn", 8}, {"collect", 1}}}});
    OpenLobby();
    PressTable("callbreak-5");
    PlayToTheResult();
    Press(TKO_PopupNames::RESULT_POPUP_PORTRAIT + "/homeButton");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    Press("headerView/backButton");
    WaitForPanel("HomeScreen");

    OpenLink("osg://Account/GameHistory");
    WaitForPanel("GameHistoryPopup");
    Press("gamesListDropdown");
    Press("option2");
    WaitFor("TKO_GameHistoryCellView");
    Step(0.5);
    Screenshot("GameHistoryPopup-callbreak");
    Press("TKO_GameHistoryCellView/viewButton");
    WaitForPanel(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    // The panel can be up before its request is counted, so the count is awaited. This first
    // request is also the base of the total of 3 checked further down.
    WaitUntil([this] { return sandbox.Count("GET /history/callbreak/scoreboard") == 1; });
    Step(1);
    Screenshot(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    EXPECT_TRUE(Shows(Translated("TKO_Scoreboard_004") + " 1"));

    Press(TKO_PopupNames::SCOREBOARD_POPUP_OSG + "/closeButton");
    WaitUntilGone(TKO_PopupNames::SCOREBOARD_POPUP_OSG);

    // The answer to a popup closed before it came stays out of the next popup.
    sandbox.Intercept("GET /history/callbreak/scoreboard",
                      {.status = 404, .message = "No such table", .delay = 2, .times = 1});
    Press("TKO_GameHistoryCellView/viewButton");
    WaitForPanel(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    Press(TKO_PopupNames::SCOREBOARD_POPUP_OSG + "/closeButton");
    WaitUntilGone(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    // The delayed 404 was spent on the press before, so this request gets the sandbox's usual
    // answer while the 404 is still on its way.
    Press("TKO_GameHistoryCellView/viewButton");
    WaitForPanel(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    WaitFor(Translated("TKO_Scoreboard_004") + " 1");
    // Longer than the 2 seconds of delay, so the late 404 has had time to arrive. Without this
    // wait the checks below could pass before it came.
    Step(2.5);
    // One for the first view, one for the popup closed early and one for the popup opened after
    // it.
    EXPECT_EQ(sandbox.Count("GET /history/callbreak/scoreboard"), 3);
    EXPECT_TRUE(Shows(Translated("TKO_Scoreboard_004") + " 1"));
    // The text that a 404 with this message brings up, as the second of the refusals below shows.
    EXPECT_FALSE(Shows("Confirmation_104"));
    Press(TKO_PopupNames::SCOREBOARD_POPUP_OSG + "/closeButton");
    WaitUntilGone(TKO_PopupNames::SCOREBOARD_POPUP_OSG);

    // A game still being played, and a table that the server does not know, are said in the popup.
    const std::tuple<int, const char*, const char*> refusals[]{
        {400, "Game is still ongoing please check leaderboard after sometime", "Confirmation_103"},
        {404, "No such table", "Confirmation_104"}};
    for (const auto& [status, message, key] : refusals) {
        sandbox.Intercept("GET /history/callbreak/scoreboard", {.status = status, .message = message, .times = 1});
        Press("TKO_GameHistoryCellView/viewButton");
        WaitForPanel(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
        WaitFor(key);
        Press(TKO_PopupNames::SCOREBOARD_POPUP_OSG + "/closeButton");
        WaitUntilGone(TKO_PopupNames::SCOREBOARD_POPUP_OSG);
    }

    // A session that has run out meanwhile leads to the sign-in.
    sandbox.Intercept("GET /history/callbreak/scoreboard", {.status = 401, .times = 1});
    Press("TKO_GameHistoryCellView/viewButton");
    WaitFor("Confirmation_016");
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test
