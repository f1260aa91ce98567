#pragma once

#include "core/backend/MVK_BackendResponseVo.h"

namespace ostrel {

/// The body of a refused request. Each test names one refusal by its HTTP status and a piece of its message.
struct MVK_BackendErrorResponseVo : MVK_BackendResponseVo {
    int statusCode = 0; ///< As the body has it; the tests go by the HTTP status.
    QString message;
    QString error; ///< A short name. `GetError()` is the HTTP client's.
    QString corId; ///< Identifies the request in the backend's logs.

    // Signing in
    bool IsRegionUnavailable() const { return IsBadRequest() && Says("User State is Restricted"); }
    bool HasExceededOTPRequestLimit() const
    {
        return IsBadRequest() && Says("You have exceeded the maximum number of OTP requests");
    }
    bool IsUserUnavailable() const { return IsNotFound() && Says("User not found"); }
    bool IsOTPIncorrect() const { return IsBadRequest() && Says("Incorrect OTP"); }
    bool HasTooManyFailedAttempts() const { return IsBadRequest() && Says("Too many failed attempts"); }
    bool ShouldResendOTP() const { return IsBadRequest() && Says("Please resend OTP"); }
    bool IsDeviceBlocked() const { return IsForbidden() && Says("This device is blocked"); }
    bool IsProUser() const { return IsPaymentRequired() && Says("Can't use Playstore Build"); }

    // Referrals and the profile
    bool IsReferralCodeIncorrect() const { return IsBadRequest() && Says("No User With Such Referral Code"); }
    bool IsUserAlreadyReferred() const { return IsBadRequest() && Says("This user has already been referred"); }
    bool IsAddressIncorrect() const { return IsBadRequest() && Says("request/body/address"); }
    bool IsAddressSubmitted() const { return IsBadRequest() && Says("User can submit address only one time"); }

    // Withdrawals, deposits and conversions
    bool IsWithdrawDetailsInvalid() const { return IsBadRequest() && Says("Details is not valid"); }
    bool HasWithdrawOrderFailed() const { return IsBadRequest() && Says("Insufficient balance in your win Wallet."); }
    bool HasWithdrawFailedDueToKYCName() const
    {
        return IsBadRequest() && Says("Name at bank account") && Says("does not match with KYC name");
    }
    bool HasExceededDailyWithdrawLimit() const
    {
        return IsBadRequest() && Says("you've reached the maximum daily withdrawal limit");
    }
    bool HasExceededLifetimeWithdrawLimit() const
    {
        return IsBadRequest()
            && (Says("You can withdraw up to") || Says("You've reached the maximum withdrawal limit for this version"));
    }
    bool IsFailureDueToUnsupportedGateway() const { return IsInternalServerError() && Says("Unsupported Gateway"); }
    bool HasConversionFailed() const { return IsBadRequest() && Says("Insufficient Wallet Balance"); }

    // Coupons
    bool IsCouponInvalid() const { return IsCouponRefusal("Coupon not found"); }
    bool IsCouponForFirstDeposit() const { return IsCouponRefusal("Coupon is only for first deposit"); }
    bool IsCouponExpired() const { return IsCouponRefusal("Coupon is expired"); }
    bool IsCouponAlreadyUsed() const { return IsCouponRefusal("Coupon is not active"); }
    bool IsCouponNotApplicableForUser() const { return IsCouponRefusal("Coupon is not for you"); }

    // Identity
    bool IsAadhaarNumberInvalid() const { return IsBadRequest() && Says("Invalid AadhaarId"); }
    bool DoesAadhaarNumberAlreadyExist() const
    {
        return IsBadRequest() && Says("Aadhaar is already registered with other numbers.");
    }
    bool HasOTPSentOnAadhaarNumber() const
    {
        return IsInternalServerError() && Says("Please try again after some time.");
    }

    // Games
    bool IsUnableToJoinTournament() const { return IsBadRequest() && Says("is full"); }
    bool IsScoreboardUnavailable() const
    {
        return IsBadRequest() && Says("Game is still ongoing please check leaderboard after sometime");
    }

    void Fields(JsonFields& f) override
    {
        f("statusCode", statusCode)("message", message)("error", error)("corId", corId);
    }

private:
    bool Says(const char* piece) const { return message.contains(QLatin1String(piece), Qt::CaseInsensitive); }
    bool IsCouponRefusal(const char* piece) const { return (IsBadRequest() || IsNotFound()) && Says(piece); }
};

} // namespace ostrel
