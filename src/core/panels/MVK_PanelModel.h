/*
 * The service that gives the shared panel state its starting values and its unloading.
 */
#pragma once

#include "core/panels/MVK_IPanelModel.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_PanelModel : public MVK_IPanelModel, public Service {
public:
    void PostConstruct() override;
    void UnloadContentBundle() override;
};

} // namespace ostrel
