/*
 * Defines the two exchanges of signing in: the first sends the phone number and the build, the
 * second sends the same number with the password and the device, and brings back the user id and
 * access token.
 */
#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "core/profile/InstallRecords.h"
#include "core/profile/MVK_Device.h"

namespace ostrel {

/// Asks for a one-time password.
struct MVK_LoginRequestVo : MVK_BackendRequestVo {
    // Digits without a plus sign. The verifying request has the same default, so a caller that
    // changes one must change the other.
    QString dialingCode = "91";
    QString mobileNo;
    // Default-constructed, so the version is filled in but the install source and channel are
    // empty until the caller sets them.
    MVK_Build build;

    void Fields(JsonFields& f) override { f("dialingCode", dialingCode)("mobileNo", mobileNo)("build", build); }
};

struct MVK_LoginResponseVo : MVK_BackendResponseVo {
    QString expiresAt;

    void Fields(JsonFields& f) override { f("expiresAt", expiresAt); }
};

struct MVK_VerifyOtpRequestVo : MVK_BackendRequestVo {
    QString dialingCode = "91";
    QString mobileNo;
    QString otp;
    // Describes the device as it is when the request is constructed.
    MVK_Device device = MVK_Device::Current();

    void Fields(JsonFields& f) override
    {
        f("dialingCode", dialingCode)("mobileNo", mobileNo)("otp", otp)("device", device);
    }
};

struct MVK_VerifyOtpResponseVo : MVK_BackendResponseVo {
    QString userId;
    QString accessToken;

    void Fields(JsonFields& f) override { f("userId", userId)("accessToken", accessToken); }
};

} // namespace ostrel
