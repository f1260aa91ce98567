/*
 * Picks the name to show for the player, carries the player's region over into the global
 * constants, and lists the profile's JSON keys. The mode it sets is shared by the whole program
 * and not kept in the profile, which is why the methods that change it are const.
 */
#include "core/profile/MVK_ProfileResponseVo.h"

#include "core/build/MVK_Constants.h"
#include "core/profile/DisplayName.h"

namespace ostrel {

void MVK_ReferralResponseVo::Fields(JsonFields& f)
{
    f("canBeReferred", canBeReferred)("count", count)("earning", earning)("code", code);
}

// Only the real name goes through `DisplayName`; a username or user id is returned whole. The
// result is empty if all three are.
QString MVK_ProfileResponseVo::GetName() const
{
    if (!name.isEmpty())
        return DisplayName(name);
    return username.isEmpty() ? userId : username;
}

void MVK_ProfileResponseVo::Initialize() const
{
    // The dialing code must be filled in before this runs, since later changes to it do not reach
    // the global flag.
    MVK_Constants::IS_GLOBALLY_AVAILABLE = !IsIndian();
}

void MVK_ProfileResponseVo::Reset() const
{
    MVK_Constants::Reset();
}

// The nested records list their own keys, so a new field of theirs needs no change here.
void MVK_ProfileResponseVo::Fields(JsonFields& f)
{
    f("name", name)("userId", userId)("username", username)("email", email)("kycMessage", kycMessage);
    f("createdAt", createdAt)("avatar", avatar)("rank", rank)("availableFreeGameCount", availableFreeGameCount);
    f("isWarned", isWarned)("isEmailVerified", isEmailVerified)("isKycVerified", isKycVerified);
    f("isAddressValid", isAddressValid)("isProActive", isProActive)("isConvertedToPro", isConvertedToPro);
    f("isFreeGameAvailable", isFreeGameAvailable)("mobileNumber", mobileNumber)("externalIds", externalIds);
    f("address", address)("build", build)("wallet", wallet)("stats", stats)("referral", referral);
}

} // namespace ostrel
