/*
 * Gives usage analytics a distinct type while leaving the event reporter's interface unchanged.
 */
#pragma once

#include "core/services/MVK_IEventReporter.h"

namespace ostrel {

class MVK_IUsageAnalyticsService : public MVK_IEventReporter { };

} // namespace ostrel
