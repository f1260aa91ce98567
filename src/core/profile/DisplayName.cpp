/*
 * Shortens a player's name for display.
 */
#include "core/profile/DisplayName.h"

#include "core/build/MVK_Constants.h"
#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel {

QString DisplayName(const QString& name)
{
    // The prefix is matched in exact case, so "user12" is cut like any other name.
    return name.startsWith("User") ? name : GetSubstring(name, MVK_Constants::NAME_CHARACTER_LIMIT);
}

} // namespace ostrel
