#pragma once

#include "core/services/MVK_IEventReporter.h"

namespace ostrel {

class MVK_ISocialService : public MVK_IEventReporter {
public:
    /// The link that brought the player to install the application; empty when there is none.
    QString TargetUrl;
};

} // namespace ostrel
