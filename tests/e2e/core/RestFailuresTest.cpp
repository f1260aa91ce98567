/*
 * Makes the server fail a request in different ways and checks the popup the player gets, how
 * often the failure is logged and whether a retry succeeds. An interference with times = 1 spoils
 * just one request, so the next one, sent by the retry button, gets the real answer.
 */
#include "core/model/MVK_IAppModel.h"
#include "e2e/core/CoreTest.h"

namespace ostrel::test {
namespace {

const QString Profile = "GET /users/me";

class RestFailures : public CoreTest {
protected:
    void AskForProfile() { Signals().GetProfile.Dispatch("Test"); }
    // The log grows through a test, so a test with several failures compares with an earlier
    // count.
    qsizetype Failures() { return Log().filter("<MVK_GetProfileCommand/OnFailure>").size(); }
};

TEST_F(RestFailures, EachKindGivesOneRetryPopupThatNamesTheCommand)
{
    const std::pair<const char*, Interference> failures[] = {
        {"Server error", {.status = 500, .message = "Out of <b>order</b>", .times = 1}},
        {"Cut body", {.cut = true, .times = 1}},
        {"Time-out", {.delay = 16, .times = 1}},
    };
    StartAtHome();

    for (const auto& [kind, interference] : failures) {
        SCOPED_TRACE(kind);
        const qsizetype before = Failures();
        // The name differs for each kind, so the model holds it only if the answer of this very
        // round got through.
        sandbox.SetProfile({{"name", kind}});
        sandbox.Intercept(Profile, interference);
        AskForProfile();
        WaitForPanel("ConfirmationPopup");
        EXPECT_TRUE(Shows("Error Code: MVK_GetProfileCommand"));
        EXPECT_TRUE(Shows(interference.message));
        Screenshot("ConfirmationPopup-retry" + QString(kind).remove(QRegularExpression("\\W")));

        // Twenty seconds leave time for the late answer, delayed by 16, to arrive; it must neither
        // add a second failure nor reach the model.
        Step(20);
        EXPECT_EQ(Failures(), before + 1);
        EXPECT_NE(Get<MVK_IAppModel>().Profile.name, kind);

        Press("Common_019");
        WaitUntilGone("ConfirmationPopup");
        EXPECT_EQ(Get<MVK_IAppModel>().Profile.name, kind);
    }
}

TEST_F(RestFailures, ARefusedConnectionIsReportedOnce)
{
    buildConfig = {{"developmentUrls", Json{{"apiUrl", "http://127.0.0.1:1/api"}}}};
    RememberSignIn();
    Start();
    PassChecks();
    WaitForPanel("ConfirmationPopup");
    Step(20);
    EXPECT_TRUE(Shows("Error Code: MVK_GetProfileCommand"));
    EXPECT_EQ(Failures(), 1);
}

TEST_F(RestFailures, ThreeStatusesHavePopupsOfTheirOwn)
{
    const std::pair<int, const char*> popups[] = {
        {503, "Confirmation_018"}, {403, "Confirmation_028"}, {401, "Confirmation_016"}};
    StartAtHome();

    for (const auto& [status, message] : popups) {
        SCOPED_TRACE(status);
        sandbox.Intercept(Profile, {.status = status, .times = 1});
        AskForProfile();
        WaitFor(message);
        WaitForPanel("ConfirmationPopup");
        Screenshot(QString("ConfirmationPopup-%1").arg(status));
        EXPECT_FALSE(IsShown("Common_019"));
    }

    // The 401 case has to come last in the list: its popup is still open here, and this button
    // leads from it to the login.
    Press("Confirmation_014");
    WaitForPanel("LoginScreen");
}

TEST_F(RestFailures, StartUpWaitsForAServerThatIsDown)
{
    RememberLanguage();
    sandbox.SetDown(true);
    Start();
    WaitForPanel("ConfirmationPopup");
    EXPECT_TRUE(Shows("Error Code: MVK_GetConfigCommand"));

    sandbox.SetDown(false);
    Press("Common_019");
    WaitForPanel("SecurityChecksScreen");
}

} // namespace
} // namespace ostrel::test
