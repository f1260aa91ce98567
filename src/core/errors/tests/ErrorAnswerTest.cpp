#include "core/errors/MVK_BackendErrorResponseVo.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

TEST(ErrorAnswer, GoesByTheHttpStatusAndAPieceOfTheMessage)
{
    using Error = MVK_BackendErrorResponseVo;
    const std::tuple<bool (Error::*)() const, int, const char*, bool> cases[] = {
        {&Error::IsCouponInvalid, 404, "Sorry, COUPON NOT FOUND here", true},
        {&Error::IsCouponInvalid, 400, "Coupon not found", true},
        {&Error::IsCouponInvalid, 404, nullptr, false},
        {&Error::IsUserUnavailable, 404, "User not found", true},
        {&Error::IsUserUnavailable, 400, "User not found", false},
        {&Error::HasWithdrawFailedDueToKYCName, 400, "Name at bank account A does not match with KYC name", true},
        {&Error::HasWithdrawFailedDueToKYCName, 400, "Name at bank account", false},
        {&Error::HasExceededLifetimeWithdrawLimit, 400, "You can withdraw up to 50", true},
        {&Error::HasExceededLifetimeWithdrawLimit, 500, "You've reached the maximum withdrawal limit for this version",
         false},
    };
    for (const auto& [test, status, message, holds] : cases) {
        auto error = FromJsonValue<Error>({{"statusCode", 404}, {"message", message}});
        error.status = status;
        EXPECT_EQ((error.*test)(), holds) << status << ' ' << error.message.toStdString();
    }
}

} // namespace
} // namespace ostrel
