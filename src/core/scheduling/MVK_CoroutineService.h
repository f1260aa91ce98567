/*
 * Makes the coroutine host available as a service; the two owners are inherited, and all it adds
 * is a log line.
 */
#pragma once

#include "core/logging/MVK_Debug.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_CoroutineService : public MVK_ICoroutineService, public Service {
public:
    void PostConstruct() override { MVK_Debug::Log("<MVK_CoroutineService/PostConstruct>"); }
};

} // namespace ostrel
