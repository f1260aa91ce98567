#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/profile/Avatars.h"
#include "core/profile/ContactRecords.h"
#include "core/profile/InstallRecords.h"
#include "core/profile/MVK_StatisticsResponseVo.h"
#include "core/profile/MVK_WalletResponseVo.h"

namespace ostrel {

struct MVK_ReferralResponseVo {
    bool canBeReferred = false; ///< The player may still enter another's code.
    int count = 0;
    float earning = 0;
    QString code; ///< The player's own.

    void Fields(JsonFields& f);
};

/// The signed-in player.
struct MVK_ProfileResponseVo : MVK_BackendResponseVo {
    QString name;
    QString userId;
    QString username;
    QString email;
    QString kycMessage;
    QString createdAt;
    std::optional<int> avatar;
    int rank = 0;
    int availableFreeGameCount = 0;
    bool isWarned = false;
    bool isEmailVerified = false;
    bool isKycVerified = false;
    bool isAddressValid = false;
    bool isProActive = false; ///< The quota of free games applies to this player.
    bool isConvertedToPro = false;
    bool isFreeGameAvailable = false;
    MVK_MobileNumberVo mobileNumber;
    MVK_ExternalIdsVo externalIds;
    MVK_AddressVo address;
    MVK_Build build;
    MVK_WalletResponseVo wallet;
    MVK_StatisticsResponseVo stats;
    MVK_ReferralResponseVo referral;

    bool IsIndian() const { return mobileNumber.IsIndian(); }
    bool IsProfileValid() const { return !name.isEmpty() && !email.isEmpty(); }
    int Avatar() const { return avatar.value_or(0); }
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }
    /// Plain text: escape it before it goes into markup.
    QString GetName() const;

    /// Sets the global mode from the dialing code. Runs when a profile has arrived.
    void Initialize() const;
    /// Sets the edition and the global mode back. Runs at log-out, and leaves the fields as they are.
    void Reset() const;

    void Fields(JsonFields& f) override;
};

} // namespace ostrel
