/*
 * Signs in through signals sent in place of the blank screens, from the number and the one-time
 * password to HomeScreen, then kills and restarts the application to check that the sign-in is
 * remembered.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/profile/SignInRecords.h"
#include "e2e/core/CoreTest.h"

namespace ostrel::test {
namespace {

using SignIn = CoreTest;

TEST_F(SignIn, APasswordSignsInAndTheTokenOutlivesAKill)
{
    sandbox.SetProfile({{"address", Json{{"state", "Goa"}}}});
    RememberLanguage();
    Start();
    PassChecks();
    WaitForPanel("LoginScreen");

    MVK_LoginRequestVo number;
    number.mobileNo = Sandbox::MobileNumber;
    Signals().LogIn.Dispatch(number);
    WaitForPanel("OtpScreen");

    MVK_VerifyOtpRequestVo password;
    password.mobileNo = Sandbox::MobileNumber;
    password.otp = Sandbox::OneTimePassword;
    Signals().VerifyOtp.Dispatch(password, {});
    Press("ConfirmationPopup/Common_015");
    WaitForPanel("HomeScreen");
    EXPECT_EQ(Get<MVK_IAppModel>().Profile.mobileNumber.number, Sandbox::MobileNumber);
    EXPECT_EQ(sandbox.Last("/users/create-referral").body, Json({{"isReferred", false}, {"referralCode", nullptr}}));

    Kill();
    Start();
    PassChecks();
    WaitForPanel("HomeScreen");
    // Still one verification after two starts, so the second got home with the stored token and
    // asked for no new code.
    EXPECT_EQ(sandbox.Count("/auth/verify"), 1);
    EXPECT_EQ(sandbox.Count("PUT /users/me"), 1) << "the build and the identifiers are sent until they are echoed";
}

} // namespace
} // namespace ostrel::test
