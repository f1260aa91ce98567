#pragma once

#include "core/services/MVK_IEventReporter.h"

namespace ostrel {

/// The one place to report what the player does. Nothing is sent before `Initialize`.
class MVK_IAnalyticsService : public MVK_IEventReporter {
public:
    virtual void InstallRegistered(const QString& countryCode, const QString& installSource,
                                   const QString& installChannel) = 0;
};

} // namespace ostrel
