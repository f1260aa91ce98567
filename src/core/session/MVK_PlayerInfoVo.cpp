/*
 * Chooses the name to show for a player and maps the record to its JSON keys.
 */
#include "core/session/MVK_PlayerInfoVo.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/json/JsonFields.h"

namespace ostrel {

QString MVK_PlayerInfoVo::GetName() const
{
    // The character limit applies to the name only; the username that replaces an empty one is
    // returned whole.
    return name.isEmpty() ? username : GetSubstring(name, MVK_Constants::NAME_CHARACTER_LIMIT);
}

void MVK_PlayerInfoVo::Fields(JsonFields& f)
{
    f("name", name)("username", username)("ip", ip)("isKycVerified", isKycVerified)("avatar", avatar)("rank", rank);
    f("matches", matches)("mobileNumber", mobileNumber)("address", address);
}

} // namespace ostrel
