/*
 * Writes a profile change so that unset fields leave no key, and derives the referral flag from
 * the code.
 */
#include "core/profile/ProfileRequests.h"

namespace ostrel {

void MVK_ProfileRequestVo::Fields(JsonFields& f)
{
    // A fresh request holds `NoAvatar`, so without the second condition the key would be skipped
    // on reading too. Avatar 0 is a real choice and is sent.
    if (avatar != NoAvatar || f.IsReading())
        f("avatar", avatar);
    // An empty text counts as not set, so this request cannot clear a name or email.
    f.IfSet("name", name).IfSet("externalIds", externalIds).IfSet("email", email);
    f.IfSet("address", address).IfSet("build", build);
}

MVK_ReferralRequestVo::MVK_ReferralRequestVo(const QString& referralCode)
    : isReferred(!referralCode.isEmpty())
    , referralCode(referralCode)
{
}

} // namespace ostrel
