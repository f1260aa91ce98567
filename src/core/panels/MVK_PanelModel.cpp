/*
 * Sets which screens stay out of the history, and lets go of the loaded game's bundle.
 */
#include "core/panels/MVK_PanelModel.h"

#include "core/logging/MVK_Debug.h"
#include "platform/bundles/ContentBundle.h"

namespace ostrel {

void MVK_PanelModel::PostConstruct()
{
    MVK_Debug::Log("<MVK_PanelModel/PostConstruct>");
    IgnoreHistory = {MVK_ScreenNames::SPLASH_SCREEN, MVK_ScreenNames::LOGIN_SCREEN, MVK_ScreenNames::OTP_SCREEN};
}

void MVK_PanelModel::UnloadContentBundle()
{
    // The field is cleared before Unload runs, so a second call finds nothing to unload.
    if (const auto bundle = std::exchange(CurrentContentBundle, nullptr))
        bundle->Unload();
    MVK_Debug::Log("<MVK_PanelModel/UnloadContentBundle> Content bundle unloaded.");
}

} // namespace ostrel
