/*
 * Names the JSON keys of a player's contact details, which are the same as the names of the
 * members.
 */
#include "core/profile/ContactRecords.h"

#include "platform/json/JsonFields.h"

namespace ostrel {

void MVK_MobileNumberVo::Fields(JsonFields& f)
{
    f("dialingCode", dialingCode)("number", number);
}

void MVK_AddressVo::Fields(JsonFields& f)
{
    f("address1", address1)("address2", address2)("city", city)("postalCode", postalCode)("state", state);
    f("country", country);
}

} // namespace ostrel
