#include "core/config/MVK_Features.h"

#include "platform/json/JsonFields.h"

namespace ostrel {

void MVK_Features::Fields(JsonFields& f)
{
    f("openContentExternally", openContentExternally)("openSupportPageExternally", openSupportPageExternally);
    f("useHttpWebRequest", useHttpWebRequest)("acceptAllCertificates", acceptAllCertificates);
    f("allowedPlatformsForRestrictedStateUsers", allowedPlatformsForRestrictedStateUsers);
}

} // namespace ostrel
