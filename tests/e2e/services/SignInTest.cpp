/*
 * Follows a player from launch through sign-in to a running session and deep links, with signals
 * dispatched by the test and a sandbox in the backend's place. A test prepares the sandbox, the
 * device or the stored sign-in before the step that reads them, then compares dialogs, open
 * panels, answer lines and request bodies. Dialogs are compared by text keys, and their buttons
 * are pressed by the same keys. SignIn empties the records on its way home, whereas BeginSignIn
 * leaves the answers of the start in them.
 */
#include "CommandTest.h"
#include "core/auth/MVK_IAuthService.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/profile/ProfileRequests.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/views/MVK_EventMediator.h"
#include "support/FakeDevice.h"

namespace ostrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using StartUp = CommandTest;

TEST_F(StartUp, AsksForPermissionAndLanguageBeforeTheConfiguration)
{
    // Android asks for the notification permission at run time from API level 33 on. The refusal
    // below must not stop the start: the language question still follows.
    Machine().SystemApiLevel = 33;
    Machine().MissingPermissions = {Permission::PostNotifications};
    Machine().AnswerToPermission = PermissionAnswer::Denied;
    Launch();
    WaitForPanel("LanguagePopup");
    EXPECT_THAT(Machine().RequestedPermissions, ElementsAre(Permission::PostNotifications));
    EXPECT_EQ(sandbox.Count("/config/app.json"), 0);

    // The empty language panel cannot report a choice, so the test asks for the configuration
    // itself. The count of 0 above shows that nothing had fetched it earlier.
    Ask(Signals().GetConfig, "");
    WaitForPanel("SecurityChecksScreen");
    Ask(Signals().AutoLogIn);
    WaitForPanel("LoginScreen");
}

TEST_F(StartUp, SkipsTheLanguageQuestionAbroad)
{
    sandbox.Intercept("/outside/*", {.patch = Json{{"country", "Nepal"}}});
    Launch();
    WaitForPanel("SecurityChecksScreen");
    // Gives a late language question time to appear before its absence is checked.
    Step(1);
    EXPECT_THAT(Panels(), Not(Contains("LanguagePopup")));
}

TEST_F(StartUp, RetriesUntilAConfigurationArrives)
{
    Tolerate("MVK_ConfigResponseVo/GetData");
    RememberLanguage();
    sandbox.SetDown(true);
    Launch();
    WaitFor("Common_019");
    sandbox.SetDown(false);

    // An error status, a web page in place of JSON and JSON of the wrong shape must all end in the
    // same dialog. Each trouble lasts for one answer, so every retry meets the next one and the
    // retry after the loop gets the real configuration.
    for (const Interference& trouble : {Interference{.status = 503, .times = 1},
                                        Interference{.body = Json("<html>Sign in to this network</html>"), .times = 1},
                                        Interference{.body = Json("[1]"), .times = 1}}) {
        sandbox.Intercept("/config/app.json", trouble);
        Choose("Common_019");
        EXPECT_EQ(Dialog(), RetryOrHelpDesk);
        EXPECT_TRUE(Shows("MVK_GetConfigCommand"));
    }
    Choose("Common_019");
    WaitForPanel("SecurityChecksScreen");
}

TEST_F(StartUp, TheSecondTransportKeepsAnErrorsStatus)
{
    sandbox.SetConfig({{"features", Json{{"useHttpWebRequest", true}}}});
    RememberLanguage();
    Launch();
    WaitForPanel("SecurityChecksScreen");

    // The feature is known only once a configuration has been read, so the refusal is placed on a
    // second fetch. The same status gives RetryOrHelpDesk in the test above, but a different
    // dialog here.
    RefuseOnce("/config/app.json", 503);
    Ask(Signals().GetConfig, "");
    EXPECT_EQ(Dialog(), "Confirmation_017 | Confirmation_018");
}

// Does what the login, password and input panels would do, since those are empty here. The helpers
// send the requests that the panels would send, and otpScreen receives the callback meant for the
// password screen.
class SigningIn : public CommandTest {
protected:
    // Counts how often the application hands the screen back for another try.
    struct OtpScreen : MVK_EventMediator {
        void OnRetry() override { ++retries; }
        int retries = 0;
    };

    void ReachLoginScreen()
    {
        // With a language but no token stored, the automatic sign-in ends at the login screen.
        RememberLanguage();
        BeginSignIn();
        WaitForPanel("LoginScreen");
    }
    void RequestPassword()
    {
        MVK_LoginRequestVo request;
        request.mobileNo = Sandbox::MobileNumber;
        Ask(Signals().LogIn, request);
    }
    void Verify(const QString& otp)
    {
        MVK_VerifyOtpRequestVo request;
        request.mobileNo = Sandbox::MobileNumber;
        request.otp = otp;
        // The screen is a member of the fixture because OnRetry may be called by a dialog button,
        // long after Verify has returned.
        Ask(Signals().VerifyOtp, request, &otpScreen);
    }
    void SubmitReferralCode(const QString& code)
    {
        // Calls the callback of the newest input popup, as its okay button would. LastOpened
        // throws if no such popup was requested.
        LastOpened<MVK_InputPopupVo>().OnOkayButtonClicked(code);
        Settle();
    }
    void SaveState(const QString& source)
    {
        MVK_ProfileRequestVo change;
        change.address = MVK_AddressVo{.state = "Maharashtra"};
        Ask(Signals().UpdateProfile, source, change);
        // Allows more than the 0.1 seconds of Settle, so that a dialog which should not come has
        // had time to show.
        Step(1);
    }

    OtpScreen otpScreen;
};

TEST_F(SigningIn, TakesANewPlayerHomeAndLetsThemInAgainAfterARestart)
{
    ReachLoginScreen();
    RequestPassword();
    EXPECT_EQ(LastOpened<MVK_VerifyOtpScreenVo>().LoginRequestVo.mobileNo, Sandbox::MobileNumber);
    Verify(Sandbox::OneTimePassword);

    WaitForPanel("StatePopup");
    // The source decides what follows: the same change sent as "Address" brings no dialog, while
    // "State" leads on to the referral question.
    SaveState("Address");
    EXPECT_EQ(Dialog(), "");
    SaveState("State");
    EXPECT_EQ(Dialog(), "Confirmation_001 | Confirmation_002 | Common_014 | Common_015");
    // Declining still sends a request, with isReferred false and a null code, as the body below
    // shows.
    Choose("Common_015");

    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Last("/users/create-referral").body.Dump(), R"({"isReferred":false,"referralCode":null})");
    EXPECT_THAT(Panels(), ElementsAre("HomeScreen", "NotificationPopup", "BlockerScreen"));
    EXPECT_TRUE(Get<MVK_ISocketService>().ZidureZizuv().IsConnected());
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"otp_requested", "logged_in"}));

    // Counted before the restart, because the second sign-in finds a state in the profile and must
    // not send another change. The single call to /auth/init shows that the stored token replaced
    // the password request.
    const int updates = sandbox.Count("PUT /users/me");
    Quit();
    BeginSignIn();
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Count("/auth/init"), 1);
    EXPECT_EQ(sandbox.Count("PUT /users/me"), updates);
}

// An answer of the backend and the dialog it must lead to, written as Dialog returns it.
struct Refusal {
    int status;
    QString message;
    QString dialog;
};

TEST_F(SigningIn, ExplainsEachRefusal)
{
    const QString proUser = "Confirmation_089 | Confirmation_091 | Common_003 | HelpDesk_001";
    // The status alone does not choose the dialog: several refusals share 400 and differ by
    // message. "Anything else" stands for a message without a dialog of its own.
    const QList<Refusal> ofTheNumber{
        {400, "User State is Restricted", "Confirmation_020 | Confirmation_021 | HelpDesk_001"},
        {402, "Can't use Playstore Build", proUser},
        {400, "You have exceeded the maximum number of OTP requests", "Common_005 | Confirmation_094 | HelpDesk_001"},
        {500, "Anything else", "Confirmation_030 | Confirmation_031 | Confirmation_014"},
    };
    const QList<Refusal> ofThePassword{
        {402, "Can't use Playstore Build", proUser},
        {400, "Incorrect OTP", "Confirmation_003 | Confirmation_013 | Common_016 | Confirmation_014"},
        {400, "TOO MANY FAILED ATTEMPTS", "Confirmation_003 | Confirmation_093 | Common_003"},
        {400, "Please resend OTP", "Confirmation_003 | Confirmation_095 | Common_003"},
        {500, "Anything else", RetryOrHelpDesk},
    };

    ReachLoginScreen();
    for (const Refusal& refusal : ofTheNumber) {
        RefuseOnce("/auth/init", refusal.status, refusal.message);
        RequestPassword();
        EXPECT_EQ(Dialog(), refusal.dialog);
        // Without this, a refusal that opened no dialog would be compared with the text of the one
        // before.
        CloseDialog();
    }
    for (const Refusal& refusal : ofThePassword) {
        RefuseOnce("/auth/verify", refusal.status, refusal.message);
        Verify("111111");
        EXPECT_EQ(Dialog(), refusal.dialog);
        CloseDialog();
    }
}

TEST_F(SigningIn, HandsTheScreenBackAfterAFailedVerification)
{
    ReachLoginScreen();
    RequestPassword();
    Verify("111111");
    // The sandbox itself refuses 111111, and this button calls OnRetry for the first time.
    Choose("Common_016");
    EXPECT_EQ(otpScreen.retries, 1);

    // The answer succeeds but carries nothing except a userId. It must count as a failure, return
    // the screen a second time and leave no token behind.
    AnswerOnce("/auth/verify", {{"userId", "someone"}});
    Verify(Sandbox::OneTimePassword);
    Choose("Common_019");
    EXPECT_EQ(otpScreen.retries, 2);
    EXPECT_THAT(Panels(), ElementsAre("OtpScreen"));
    EXPECT_EQ(Get<MVK_IAuthService>().GetAuthToken(), "");
}

TEST_F(SigningIn, AsksForTheReferralCodeUntilOneIsAccepted)
{
    const QString rejected = "Confirmation_003 | Confirmation_004 | Common_016 | Common_004";
    RememberSignIn();
    sandbox.SetProfile({{"referral", Json{{"canBeReferred", true}}}});
    BeginSignIn();
    // Accepting the referral question opens the input popup whose callback SubmitReferralCode
    // uses.
    Choose("Common_014");

    // This code is turned down before any request is sent, hence the count of 0. UNKNOWN1 ends in
    // the same dialog.
    SubmitReferralCode("no good!");
    EXPECT_EQ(Dialog(), rejected);
    EXPECT_EQ(sandbox.Count("/users/create-referral"), 0);
    CloseDialog();
    SubmitReferralCode("UNKNOWN1");
    EXPECT_EQ(Dialog(), rejected);
    CloseDialog();

    // The code is typed in small letters and sent in capitals.
    SubmitReferralCode("welcome1");
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Last("/users/create-referral").body.Dump(), R"({"isReferred":true,"referralCode":"WELCOME1"})");
    EXPECT_TRUE(Model().PersistentData.isInstallRegistered);
}

TEST_F(SigningIn, WaitsForAProfileAndAConnection)
{
    Tolerate("/GetData");
    RememberSignIn();
    // Two obstacles are set up at once: the first profile is unreadable, and the connection is
    // down when the retry has fetched a good one.
    AnswerOnce("GET /users/me", "not a profile");
    sandbox.Disconnect(Sandbox::Shell);
    BeginSignIn();
    EXPECT_EQ(Dialog(), RetryOrHelpDesk);
    EXPECT_EQ(Model().Profile.userId, "");

    Choose("Common_019");
    // The key appears again in a second dialog, now for the connection, so the test waits for it
    // instead of reading at once.
    WaitFor("Common_019");
    EXPECT_TRUE(Shows("MVK_ConnectSocketCommand"));
    EXPECT_THAT(Panels(), Not(Contains("HomeScreen")));
    // No button is pressed from here on: the connection's return must close the dialog and lead
    // home by itself.
    sandbox.Reconnect(Sandbox::Shell);
    WaitForPanel("HomeScreen");
    EXPECT_EQ(Dialog(), "");
}

TEST_F(SigningIn, StopsForAnUnknownOrConvertedAccount)
{
    RememberSignIn();
    RefuseOnce("GET /users/me", 404, "User not found");
    BeginSignIn();
    EXPECT_EQ(Dialog(), "Confirmation_022 | Confirmation_023 | Confirmation_014");
    // BeginSignIn discards no answers, so this line is the only one recorded since the launch.
    EXPECT_THAT(TakeAnswers(), ElementsAre("SetProfile Profile false"));
    Choose("Confirmation_014");
    EXPECT_THAT(Panels(), ElementsAre("LoginScreen"));

    // The second half covers a converted account in a build that is not the pro one. Sign-in stops
    // at the loading screen with the dialog on top, and its button clears the token.
    MVK_Constants::IS_PRO_VERSION = false;
    sandbox.SetProfile({{"isConvertedToPro", true}});
    Ask(Signals().AutoLogIn);
    EXPECT_THAT(Panels(), ElementsAre("LoadingScreen", "ConfirmationPopup"));
    Choose("Common_003");
    EXPECT_EQ(Get<MVK_IAuthService>().GetAuthToken(), "");
}

using Session = CommandTest;

TEST_F(Session, AWarnedPlayerAcceptsTheWarning)
{
    sandbox.SetProfile({{"isWarned", true}});
    SignIn();
    Choose("Common_031");
    // The fallback of true makes a missing field fail the check: the sandbox must hold an explicit
    // false.
    EXPECT_FALSE(sandbox.Profile()["isWarned"].AsBool(true));
}

TEST_F(Session, AForcedLogOutShowsItsCauseAndKeepsTheToken)
{
    SignIn();
    // A payload that is not a record gives the general message; the cause in the second push takes
    // its place.
    sandbox.Push(Sandbox::Shell, "forceLogout", "no record");
    Settle();
    EXPECT_EQ(Dialog(), "Confirmation_015 | Confirmation_016 | Confirmation_014");
    sandbox.Push(Sandbox::Shell, "forceLogout", {{"cause", "Signed in <b>elsewhere"}});
    Settle();
    // Dialog takes markup out, so a tag that is still readable here was shown as plain text and
    // not applied as formatting.
    EXPECT_EQ(Dialog(), "Confirmation_015 | Signed in <b>elsewhere | Confirmation_014");

    Choose("Confirmation_014");
    EXPECT_THAT(Panels(), ElementsAre("LoginScreen"));
    EXPECT_FALSE(Get<MVK_ISocketService>().ZidureZizuv().IsActive());
    EXPECT_TRUE(Get<MVK_IAuthService>().IsTokenValid());
}

TEST_F(Session, TheProfileIsBroughtInLineWithTheApplication)
{
    SignIn();
    // A location that differs from the profile's state is saved to the backend. The answer to
    // "Test" comes first and the one to the update it causes second.
    Model().GeolocationState = "Goa";
    Ask(Signals().GetProfile, "Test");
    EXPECT_EQ(sandbox.Profile()["address"]["state"].AsText(), "Goa");
    EXPECT_THAT(TakeAnswers(), ElementsAre("SetProfile Test true", "SetProfile CheckAndUpdateProfile true"));

    // A restricted state changes the local profile only, so the sandbox still holds Goa.
    Model().GeolocationState = Model().Country().value().restrictedStates.value(0);
    Ask(Signals().GetProfile, "Test");
    EXPECT_EQ(Model().Profile.address.state, Model().GeolocationState);
    EXPECT_EQ(sandbox.Profile()["address"]["state"].AsText(), "Goa");
}

TEST_F(Session, ARefusedProfileChangeIsExplainedAndAnnounced)
{
    SignIn();
    MVK_ProfileRequestVo change;
    change.avatar = 3;
    for (const Refusal& refusal : QList<Refusal>{
             {400, "request/body/address/city is missing", "Confirmation_007 | Confirmation_008 | Common_003"},
             {400, "User can submit address only one time", "Common_005 | Confirmation_009 | Common_003"},
             {404, "User not found", "Confirmation_022 | Confirmation_023 | Confirmation_014"}}) {
        // The content of the change does not matter, since the refusal is given in place of the
        // sandbox's own answer. Each one must both open its dialog and announce false under the
        // source "Edit".
        RefuseOnce("PUT /users/me", refusal.status, refusal.message);
        Ask(Signals().UpdateProfile, "Edit", change);
        EXPECT_EQ(Dialog(), refusal.dialog);
        EXPECT_THAT(TakeAnswers(), ElementsAre("SetProfile Edit false"));
        CloseDialog();
    }
}

TEST_F(Session, GivingUpAGamesConnectionLeadsHome)
{
    SignIn();
    Model().CurrentLoadedGame = MVK_GameIDs::LUDO;
    sandbox.Disconnect(MVK_GameIDs::LUDO);
    Ask(Signals().ConnectSocket, MVK_GameIDs::LUDO);
    EXPECT_EQ(Dialog(), RetryOrCancel);

    // Calls the callback without pressing the button, and the dialog must close all the same. Only
    // the game's connection is given up; the other one stays connected.
    LastOpened<MVK_ConfirmationPopupVo>().OnNoButtonClicked();
    EXPECT_THAT(Panels(), ElementsAre("HomeScreen", "NotificationPopup", "BlockerScreen"));
    EXPECT_EQ(Model().CurrentLoadedGame, "");
    EXPECT_FALSE(Get<MVK_ISocketService>().Ludo().IsActive());
    EXPECT_TRUE(Get<MVK_ISocketService>().ZidureZizuv().IsConnected());
}

TEST_F(Session, AsksForAReviewEveryThirdTimeUntilToldNotTo)
{
    sandbox.SetConfig({{"reviews", Json{{"isEnabled", true}, {"frequency", 3}}},
                       {"builds", Json{{"playStore", "https://store.example/ostrel"}}}});
    SignIn();
    // Returns the number of the first occasion that opens a dialog, or 0 after five silent ones.
    // With a frequency of 3, occasions 1 and 2 pass silently and the third asks; five are enough
    // to show that a refusal outlasts a full round.
    const auto occasionsUntilAsked = [&] {
        for (int occasion = 1; occasion <= 5; ++occasion) {
            Ask(Signals().AskForReview, false, "ConfirmationPopup");
            if (!Dialog().isEmpty())
                return occasion;
        }
        return 0;
    };
    EXPECT_EQ(occasionsUntilAsked(), 3);
    Choose("Common_007");
    EXPECT_EQ(occasionsUntilAsked(), 0);

    // With true as the first value the store opens at once, even after the refusal above.
    Ask(Signals().AskForReview, true, "ConfirmationPopup");
    EXPECT_THAT(Machine().OpenedLinks, ElementsAre("https://store.example/ostrel"));
}

TEST_F(Session, TheSupportPageGetsTheTokenButTheLogDoesNot)
{
    // The name contains characters that separate parameters in a link. Encoded as a%26b%3Dc it
    // stays a single value.
    sandbox.SetProfile({{"username", "a&b=c"}});
    sandbox.SetConfig({{"support", Json{{"chatUrl", "https://help.example/?u={1}&t={3}"}}}});
    SignIn();
    Ask(Signals().GetSupport);

    const QString token = Get<MVK_IAuthService>().GetAuthToken();
    EXPECT_EQ(LastOpened<MVK_WebViewPopupVo>().Url, "https://help.example/?u=a%26b%3Dc&t=" + token);
    // Shows that the call was logged at all; otherwise the search for the token could pass on a
    // log without it.
    EXPECT_THAT(Log().filter("OpenChatSupport"), Not(IsEmpty()));
    EXPECT_THAT(Log().filter(token), IsEmpty());
}

using DeepLinks = CommandTest;

TEST_F(DeepLinks, TheLaunchLinkIsFollowedOnceAfterSigningIn)
{
    RememberSignIn();
    BeginSignIn("ostrel://Wallet/Deposit");
    WaitForPanel("HomeScreen");
    Settle();
    EXPECT_THAT(TakeAnswers().filter("GetDeeplinking"), ElementsAre("GetDeeplinking Wallet", "GetDeeplinking Deposit"));

    // A second LoggedIn must find no link left to follow. The filter is needed because the answers
    // of the sign-in are recorded too.
    Ask(Signals().LoggedIn);
    EXPECT_THAT(TakeAnswers().filter("GetDeeplinking"), IsEmpty());
}

TEST_F(DeepLinks, EachSegmentWaitsForTheScreenBeforeIt)
{
    SignIn();
    // Acts as a screen that is still loading: each announced segment blocks the next until the
    // test sets CanDeeplink again. Ludo comes first, Quick follows after the release, and Ten is
    // still waiting when the game is unloaded.
    listener.Listen(Signals().GetDeeplinking, [this] { Model().CanDeeplink = false; });
    OpenLink("ludo://Ludo/Quick/Ten");
    Step(1);
    // A link that arrives while another is being replayed is dropped, not queued.
    Ask(Signals().SetDeeplinking, "osg://Dropped");
    EXPECT_THAT(TakeAnswers(), ElementsAre("GetDeeplinking Ludo"));

    Model().CanDeeplink = true;
    Step(1);
    EXPECT_THAT(TakeAnswers(), ElementsAre("GetDeeplinking Quick"));

    // A launch that fails unloads its game, which must not leave the replay waiting.
    Ask(Signals().UnloadGame);
    Ask(Signals().SetDeeplinking, "osg://Wallet");
    EXPECT_THAT(TakeAnswers(), ElementsAre("GetDeeplinking Wallet"));
}

TEST_F(DeepLinks, OnlyOurOwnAndSecureLinksAreFollowedAndNoneDuringAPayment)
{
    SignIn();
    for (const char* link : {"https://ostrel.example/offer", "http://ostrel.example/", "file:///etc/passwd"})
        Ask(Signals().SetDeeplinking, link);
    // The same link is followed in the test above, so here the payment alone holds it back.
    Model().IsPaying = true;
    Ask(Signals().SetDeeplinking, "osg://Wallet");

    EXPECT_THAT(Machine().OpenedLinks, ElementsAre("https://ostrel.example/offer"));
    EXPECT_THAT(TakeAnswers(), IsEmpty());
}

} // namespace
} // namespace ostrel::test
