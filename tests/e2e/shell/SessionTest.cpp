/*
 * Checks what the shell does when something comes from outside during a session: a lost
 * connection, a game still running on the server, an invitation to a table. The sandbox cuts the
 * connection or pushes the message, and the tests watch the blocker, the toast and the model's
 * loaded game. Setting IsPaying in the model keeps both blocker and toast away.
 */
#include "core/model/MVK_IAppModel.h"
#include "driver/EndToEnd.h"

namespace ostrel::test {
namespace {

const QString LudoLobby = "KDO_LobbyScreen_Bundle";

class Session : public EndToEnd {
protected:
    // Takes Json and not a string, so that a test can also send a link of the wrong type.
    void Invite(const Json& link) { sandbox.Push(Sandbox::Shell, "matchMakingNotification", {{"deeplink", link}}); }
};

TEST_F(Session, TheBlockerStaysUntilTheConnectionIsBack)
{
    StartSignedIn();
    EXPECT_FALSE(IsShown("blockerObject"));
    sandbox.Disconnect(Sandbox::Shell);
    WaitFor("blockerObject");
    Step(1.2);
    EXPECT_TRUE(Text("blockerText").endsWith(Translated("Blocker_003") + ".."));
    Screenshot("BlockerScreen");

    sandbox.Reconnect(Sandbox::Shell);
    WaitUntilGone("blockerObject");

    // Set only after the connection is back, so that the second cut alone is judged under it.
    Get<MVK_IAppModel>().IsPaying = true;
    sandbox.Disconnect(Sandbox::Shell);
    Step(1);
    EXPECT_FALSE(IsShown("blockerObject"));
}

TEST_F(Session, APlayerWithARunningGameIsTakenIntoIt)
{
    // The answer must be in place before the start, since nothing is pressed that would ask for it
    // later.
    sandbox.Intercept(Sandbox::Shell + " reconnectGame", {.body = Json{{"isReconnected", true}, {"game", "Ludo"}}});
    RememberSignIn();
    Start();
    WaitForPanel(LudoLobby);
}

TEST_F(Session, AnInvitationSlidesInAndLeadsToItsGame)
{
    StartSignedIn();
    Invite("osg://Ludo/QuickJoin=5");
    Step(1);
    // The second invitation comes while the first is on show and must not replace it: the texts
    // below are still those of Ludo.
    Invite("osg://Tresko/Join=50");
    EXPECT_TRUE(Text("NotificationPopup/headingText").contains(Translated("Game_001")));
    EXPECT_TRUE(Text("NotificationPopup/messageText").contains("₹ 5.00 " + Translated("KDO_Mode_002")));
    Screenshot("NotificationPopup");

    Press("deeplinkButton");
    WaitUntil([this] { return Get<MVK_IAppModel>().CurrentLoadedGame == "Ludo"; });
    WaitUntil([this] { return sandbox.Count("Ludo joinTable") == 1; });
}

TEST_F(Session, AnInvitationGoesByItselfByATapBesideItAndForAPayment)
{
    StartSignedIn();
    Invite(Json::Array());
    EXPECT_FALSE(IsShown("toastObject"));

    Invite("osg://Ludo/ClassicJoin=5");
    // Still there after 3.3 seconds and gone at most 0.6 later, so it stays for less than four
    // seconds.
    Step(3.3);
    EXPECT_TRUE(IsShown("toastObject"));
    WaitUntilGone("toastObject", 0.6);

    Invite("osg://Ludo/ClassicJoin=5");
    Press("backgroundButton");
    WaitUntilGone("toastObject", 0.6);

    Invite("osg://Ludo/ClassicJoin=5");
    Step(1);
    Get<MVK_IAppModel>().IsPaying = true;
    Step();
    EXPECT_FALSE(IsShown("toastObject"));
    EXPECT_EQ(Get<MVK_IAppModel>().CurrentLoadedGame, "");
}

} // namespace
} // namespace ostrel::test
