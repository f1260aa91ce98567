/*
 * Takes a new player through the real screens, from the language question to home, by typing and
 * pressing named controls. Checks look at the screen and at what the sandbox received. Answers can
 * be held back to examine a screen while it waits, and Step and Pause let time pass for
 * countdowns. The first test begins with nothing stored; the others start with a remembered
 * language to reach the login screen sooner.
 */
#include "core/model/MVK_IAppModel.h"
#include "driver/EndToEnd.h"

namespace ostrel::test {
namespace {

// Its helpers build on one another: EnterNumber needs the login screen that StartAtLogin waits
// for, and EnterPassword needs the password screen that EnterNumber waits for.
class FirstRun : public EndToEnd {
protected:
    void StartAtLogin()
    {
        RememberLanguage();
        Start();
        WaitForPanel("LoginScreen");
    }

    void EnterNumber()
    {
        Type("phoneInput", Sandbox::MobileNumber);
        Press("loginButton");
        WaitForPanel("OtpScreen");
    }

    // Waits for no panel, because what follows depends on the password and the profile.
    void EnterPassword(const QString& password = Sandbox::OneTimePassword)
    {
        Type("otpInputField", password);
        Press("verifyOtpButton");
    }

    void ChooseState(const QString& state)
    {
        Press("stateDropdown");
        // An entry further down the list has to be brought into view before it can be pressed.
        ScrollTo(state);
        Press(state);
    }
};

TEST_F(FirstRun, LeadsThroughEveryStepToHomeAndARestartGoesStraightThere)
{
    // Any value other than "hi" runs the test in English.
    const bool isHindi = qEnvironmentVariable("OSTREL_TEST_LANGUAGE") == "hi";
    Start();
    WaitForPanel("LoadingScreen");
    WaitForPanel("LanguagePopup");
    // Hindi is pressed first in either case, to see the button change its text at once; the
    // language under test is chosen after that.
    Press("hindiToggle");
    EXPECT_EQ(Text("selectButton"), "चुनें");
    Press(isHindi ? "hindiToggle" : "englishToggle");
    Screenshot("LanguagePopup");
    Press("selectButton");

    WaitFor("SecurityChecks_007_Passed");
    Step(0.3);
    Screenshot("SecurityChecksScreen");
    EXPECT_THAT(Text("ipAddressLabelText").toStdString(), testing::EndsWith(" : 203.0.113.42"));
    WaitFor("locationText");
    EXPECT_EQ(Text("locationText"), "Maharashtra, India");

    WaitForPanel("LoginScreen");
    Step(0.1);
    Screenshot("LoginScreen");
    EnterNumber();
    EnterPassword();

    Press("ConfirmationPopup/Common_014");
    WaitForPanel("InputPopup");
    EXPECT_FALSE(IsEnabled("okayButton"));
    Type("inputField", "welcome");
    EXPECT_FALSE(IsEnabled("okayButton"));
    // The code is cleaned before it is sent: without the hyphen and in capitals it is WELCOME12,
    // and cut to eight characters it becomes WELCOME1. The seven letters above were too few to
    // enable the button.
    Type("inputField", "welcome-12");
    Screenshot("InputPopup");
    Press("okayButton");
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Last("/users/create-referral").body["referralCode"], "WELCOME1");
    EXPECT_EQ(sandbox.Profile()["address"]["state"], "Maharashtra") << "taken from the location check";

    // Held at the loading screen, to take its picture in the chosen language.
    sandbox.Intercept("GET /users/me", {.hold = true});
    Restart();
    WaitForPanel("LoadingScreen");
    Screenshot("LoadingScreen");
    sandbox.Restore();
    WaitForPanel("HomeScreen");
    // The count is still 1 after the restart, so the stored sign-in was used. The translation
    // below shows that the language was kept too.
    EXPECT_EQ(sandbox.Count("/auth/init"), 1);
    EXPECT_EQ(Translated("Language_503"), isHindi ? "चुनें" : "Select");
}

TEST_F(FirstRun, AsksForTheStateWhenTheLocationGaveNoneAndAFailedSaveCanBeRepeated)
{
    sandbox.SetConfig({{"securityChecks", Json{{"locationCheckPlatforms", ""}}}});
    StartAtLogin();
    EnterNumber();
    EnterPassword();

    WaitForPanel("StatePopup");
    EXPECT_FALSE(IsShown("StatePopup/closeButton"));
    EXPECT_FALSE(IsEnabled("saveButton"));
    EXPECT_EQ(Text("infoText"), "Andhra Pradesh, Assam, Nagaland, Odisha, Sikkim, Tamil Nadu and Telangana.");
    ChooseState("Bihar");
    Screenshot("StatePopup");

    sandbox.Intercept("PUT /users/me", {.status = 500, .times = 1});
    Press("saveButton");
    // Cancelling must leave the model without a state and the popup with its choice, so that
    // saving can simply be pressed again.
    Press("ConfirmationPopup/Common_004");
    // The next dialog has the same name, so the old one must be gone before a button in it is
    // pressed.
    WaitUntilGone("ConfirmationPopup");
    EXPECT_EQ(Get<MVK_IAppModel>().Profile.address.state, "");

    Press("saveButton");
    Press("ConfirmationPopup/Common_015");
    WaitForPanel("HomeScreen");
    EXPECT_EQ(sandbox.Profile()["address"]["state"], "Bihar");
    EXPECT_EQ(Get<MVK_IAppModel>().GeolocationState, "Bihar");
}

TEST_F(FirstRun, TheCountryIsPreselectedAndSetsTheLengthOfTheNumber)
{
    sandbox.Control("location", {{"ip", Json{{"countryCode", "KE"}}}});
    // While the lookup is held the country cannot be chosen; once released, it preselects Kenya's
    // code, 254.
    sandbox.Intercept("/outside/ip-location/json/", {.hold = true});
    StartAtLogin();
    EXPECT_FALSE(IsEnabled("dialingCodeDropdown"));
    sandbox.Restore();
    WaitFor("254");

    Press("dialingCodeDropdown");
    Screenshot("LoginScreen-countries");
    Press("India (91)");
    // India takes ten digits, so nine leave the button disabled.
    Type("phoneInput", "987654321");
    EXPECT_FALSE(IsEnabled("loginButton"));
    // Eleven digits and a space are typed; the space is dropped and the rest cut to ten, which
    // gives the 9876543210 checked below.
    Type("phoneInput", "98765 432109");
    // Holding the answer keeps the request under way, during which the button must stay disabled.
    sandbox.Intercept("/auth/init", {.hold = true});
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(IsEnabled("loginButton"));
    EXPECT_EQ(sandbox.Last("/auth/init").body["dialingCode"], "91");
    EXPECT_EQ(sandbox.Last("/auth/init").body["mobileNo"], "9876543210");
}

TEST_F(FirstRun, ThePhonesHintAndItsMessageSignInWithoutTyping)
{
    // The hint includes the country code, but the request must carry the number without it.
    sandbox.Control("numberHint", {{"number", "+91" + Sandbox::MobileNumber}});
    StartAtLogin();
    Press("phoneInput");
    WaitForPanel("OtpScreen");
    sandbox.Control("textMessage", {{"text", "Your code is " + Sandbox::OneTimePassword}});
    // This text belongs to the referral question, which comes after a successful verification.
    WaitFor("Confirmation_002");
    EXPECT_EQ(sandbox.Last("/auth/verify").body["mobileNo"], Sandbox::MobileNumber);
}

TEST_F(FirstRun, AWrongPasswordCanBeEnteredAgain)
{
    StartAtLogin();
    EnterNumber();
    Type("otpInputField", "6543");
    EXPECT_FALSE(IsEnabled("verifyOtpButton"));
    Screenshot("OtpScreen");

    EnterPassword("654321");
    WaitForPanel("ConfirmationPopup");
    Screenshot("ConfirmationPopup");
    EXPECT_FALSE(IsShown("verifyButtonLoader")) << "the answer is in";
    Press("Common_016");
    // Trying again empties the field, which disables the button until a full password is entered.
    EXPECT_EQ(Find("otpInputField").property("text").toString(), "");
    EXPECT_FALSE(IsEnabled("verifyOtpButton"));

    // The first box has the cursor: keys go there without a press.
    WaitUntilGone("ConfirmationPopup");
    for (const QChar digit : Sandbox::OneTimePassword)
        PressKey(Qt::Key(Qt::Key_0 + digit.digitValue()));
    EXPECT_EQ(Find("otpInputField").property("text").toString(), Sandbox::OneTimePassword);
    Press("verifyOtpButton");
    WaitFor("Confirmation_002");
    // One call for the wrong password and one for the right one; the four digits typed first sent
    // nothing.
    EXPECT_EQ(sandbox.Count("/auth/verify"), 2);
}

TEST_F(FirstRun, ResendAndBackAppearAfterTheCountdownInWhichAPauseCounts)
{
    StartAtLogin();
    EnterNumber();
    // Ten seconds running and 45 paused make 55 of the 60, so 5 remain. Six more end the
    // countdown.
    Step(10);
    Pause(45);
    EXPECT_EQ(Text("resendTimerText"), Translated("OTP_005") + " 5 " + Translated("OTP_006"));
    EXPECT_FALSE(IsShown("resendOtpButton"));
    EXPECT_FALSE(IsShown("backButton"));

    Step(6);
    Screenshot("OtpScreen-resend");
    Press("resendOtpButton");
    EXPECT_EQ(sandbox.Count("/auth/init"), 2);
    EXPECT_EQ(sandbox.Last("/auth/init").body["mobileNo"], Sandbox::MobileNumber);
    EXPECT_FALSE(IsShown("backButton"));

    // Resending started a new countdown, so the back button stays hidden until a full minute has
    // passed again.
    Pause(61);
    Press("backButton");
    WaitForPanel("LoginScreen");
}

} // namespace
} // namespace ostrel::test
