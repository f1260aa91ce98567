#pragma once

#include "core/profile/Avatars.h"
#include "core/profile/ContactRecords.h"

namespace ostrel {

/// A player at a table.
struct MVK_PlayerInfoVo {
    QString name;
    QString username;
    QString ip;
    bool isKycVerified = false;
    std::optional<int> avatar;
    int rank = 0;
    int matches = 0;
    MVK_MobileNumberVo mobileNumber;
    MVK_AddressVo address;

    bool IsIndian() const { return mobileNumber.IsIndian(); }
    /// Plain text: escape it before it goes into markup.
    QString GetName() const;
    QUrl GetAvatarSprite() const { return Avatars::Sprite(avatar); }

    void Fields(JsonFields& f);
};

} // namespace ostrel
