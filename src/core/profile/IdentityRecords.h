#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_BackendResponseVo.h"
#include "platform/net/Multipart.h"

namespace ostrel {

struct MVK_AadhaarRequestVo : MVK_BackendRequestVo {
    QString aadhaarId;

    void Fields(JsonFields& f) override { f("aadhaarId", aadhaarId); }
};

/// `clientId` goes back with the one-time password.
struct MVK_AadhaarResponseVo : MVK_BackendResponseVo {
    QString clientId;

    void Fields(JsonFields& f) override { f("clientId", clientId); }
};

struct MVK_AadhaarOtpRequestVo : MVK_BackendRequestVo {
    QString otp;
    QString clientId;

    void Fields(JsonFields& f) override { f("otp", otp)("clientId", clientId); }
};

/// The pictures of an identity document, sent as a multipart form.
struct MVK_KYCRequestVo : MVK_BackendRequestVo {
    QList<FormSection> files;
};

struct MVK_KYCResponseVo : MVK_BackendResponseVo {
    bool status = false; ///< Whether the document was accepted. `GetStatus()` is the HTTP status.
    QString message; ///< Why it was not.

    void Fields(JsonFields& f) override { f("status", status)("message", message); }
};

} // namespace ostrel
