/*
 * Defines the bodies of the requests that change the profile, report the device, state a referral
 * and send feedback. Each lists its own keys in `Fields`; only the profile change leaves keys out,
 * while the others always write theirs.
 */
#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/profile/ContactRecords.h"
#include "core/profile/InstallRecords.h"
#include "core/profile/MVK_Device.h"

namespace ostrel {

/// A change of the profile. Only what is set is sent.
struct MVK_ProfileRequestVo : MVK_BackendRequestVo {
    // Lies outside the avatar numbers, which start at 0.
    static constexpr int NoAvatar = -1;

    int avatar = NoAvatar;
    QString name;
    QString email;
    // An optional separates a record that is not sent from one that is sent with empty fields.
    std::optional<MVK_ExternalIdsVo> externalIds;
    std::optional<MVK_AddressVo> address;
    std::optional<MVK_Build> build;

    void Fields(JsonFields& f) override;
};

struct MVK_UpdateDeviceRequestVo : MVK_BackendRequestVo {
    // Read when the request is constructed, so the caller has nothing to fill in.
    MVK_Device device = MVK_Device::Current();

    void Fields(JsonFields& f) override { f("device", device); }
};

struct MVK_ReferralRequestVo : MVK_BackendRequestVo {
    // Set by the constructor from the code; changing `referralCode` afterwards does not update it.
    bool isReferred = false;
    QString referralCode;

    /// An empty code says that nobody referred the player.
    explicit MVK_ReferralRequestVo(const QString& referralCode = "");

    void Fields(JsonFields& f) override { f("isReferred", isReferred)("referralCode", referralCode); }
};

struct MVK_FeedbackRequestVo : MVK_BackendRequestVo {
    QString message;

    void Fields(JsonFields& f) override { f("message", message); }
};

} // namespace ostrel
