/*
 * Has the server refuse joins and leaves, and checks what the app sends next and which screen the
 * player is left on. A join refused through refuseJoins is sent again until it is accepted or its
 * screen goes, while one answered with a 400 and a message ends in a dialog and the lobby. Tests
 * that need to act between two refusals delay joinTableRes, and lift both the refusals and the
 * delay once the join may succeed.
 */
#include "e2e/callbreak/CallbreakPlayer.h"

#include "games/callbreak/model/TKO_IGameModel.h"

namespace ostrel::test {
namespace {

using namespace callbreak;
using namespace TKO_PanelConstants;
using CallbreakRefusals = CallbreakPlayer;

const QString Screen = TKO_ScreenNames::GAMEPLAY_SCREEN_POTRAIT;

TEST_F(CallbreakRefusals, ARefusedJoinIsSentAgainAndTheServersExceptionSaysOops)
{
    // No bot comes, so the table waits.
    SetUpTables({{"refuseJoins", 2}, {"botsAfter", 30}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(Screen);
    // Two refusals and the accepted join make three requests.
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") == 3; });
    Step(2);
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 3) << "sent again until accepted, and no more";
    Press(Screen + "/backButton");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);

    sandbox.Intercept("Callbreak joinTable", {.status = 400, .message = "<b>No seats</b> left", .times = 1});
    PressTable("callbreak-10");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Screenshot(TKO_PopupNames::CONFIRMATION_POPUP + "-refused");
    EXPECT_TRUE(Shows("Oops!"));
    EXPECT_TRUE(Shows("<b>No seats</b> left")) << "the server's message is shown as it came";
    Press("Okay");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    WaitUntilGone(Screen);
    Step(2);
    // The three from before and the one answered with the 400: that one is not sent again.
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), 4);
}

TEST_F(CallbreakRefusals, AJoinStillRefusedWhenTheScreenGoesIsNotSentAgain)
{
    // Refused every time, slowly enough to count.
    SetUpTables({{"refuseJoins", 1000}, {"botsAfter", 30}});
    sandbox.Intercept("Callbreak joinTableRes", {.delay = 0.2});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(Screen);
    // At least three, as the join is still being repeated and the count may pass an exact number
    // between two looks.
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") >= 3; });
    // Takes the screen away from outside while the join is still being refused.
    sandbox.Push("Callbreak", "forceLogout", {{"cause", "Signed in elsewhere"}});
    WaitUntilGone(Screen);
    Step(1);
    const int sent = sandbox.Count("Callbreak joinTable");
    // From here on the server would accept, so a join still being repeated would seat the player
    // and fail the checks below.
    SetUpTables({{"refuseJoins", 0}});
    sandbox.Restore("Callbreak joinTableRes");
    Step(3);
    EXPECT_EQ(sandbox.Count("Callbreak joinTable"), sent) << "the join ends with its screen";
    EXPECT_FALSE(Get<TKO_IGameModel>().CurrentTable()) << "a late acceptance seats no one";
    EXPECT_FALSE(Panels().contains(Screen));
}

TEST_F(CallbreakRefusals, AMatchingTimeOutBeforeTheJoinIsAcceptedIsSkippedAndTheJoinGoesOn)
{
    // Refused, slowly, until the test lets the join through.
    SetUpTables({{"refuseJoins", 1000}, {"botsAfter", 30}});
    sandbox.Intercept("Callbreak joinTableRes", {.delay = 0.2});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(Screen);
    // A second request means that the first was refused and the repeating is under way.
    WaitUntil([this] { return sandbox.Count("Callbreak joinTable") >= 2; });
    // An earlier search's end, while this one's join is still refused.
    sandbox.Push("Callbreak", "matchingTimeoutRes", {{"tableId", "EARLIER"}});
    // Waits until the log names the event; before that, the absence of a popup would prove
    // nothing.
    WaitUntil([this] { return !Log().filter("'matchingTimeoutRes'").isEmpty(); });
    Step(0.5);
    EXPECT_FALSE(Panels().contains(TKO_PopupNames::CONFIRMATION_POPUP));
    EXPECT_EQ(Log().filter("<TKO_GamePlayScreenMediator/OnMatchingTimeout> No current table").size(), 1);
    SetUpTables({{"refuseJoins", 0}});
    sandbox.Restore("Callbreak joinTableRes");
    // No one pressed anything since, so it is the join's own repetition that gets the table: the
    // skipped time-out did not stop it.
    WaitUntil([this] { return Get<TKO_IGameModel>().CurrentTable() != nullptr; });
    EXPECT_TRUE(Panels().contains(Screen));
    EXPECT_EQ(Get<TKO_IGameModel>().CurrentTable()->tableId, Table()["tableId"].AsText());
}

TEST_F(CallbreakRefusals, ARefusedLeaveKeepsThePlayerAtTheTable)
{
    SetUpTables({{"refuseLeave", true}, {"botsAfter", 30}});
    OpenLobby();
    PressTable("callbreak-10");
    WaitForPanel(Screen);
    Press(Screen + "/backButton");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    // The request did go out, so the player stays because of the refusal and not because nothing
    // was sent.
    WaitUntil([this] { return sandbox.Count("Callbreak leaveTable") == 1; });
    Step(1);
    EXPECT_TRUE(Panels().contains(Screen));
    EXPECT_TRUE(IsEnabled(Screen + "/backButton")) << "the back button may be pressed again";

    SetUpTables({{"refuseLeave", false}});
    Press(Screen + "/backButton");
    WaitForPanel(TKO_PopupNames::CONFIRMATION_POPUP);
    Press("Common_014");
    WaitForPanel(TKO_ScreenNames::LOBBY_SCREEN);
    EXPECT_EQ(sandbox.Count("Callbreak leaveTable"), 2);
}

} // namespace
} // namespace ostrel::test
