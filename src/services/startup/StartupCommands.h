#pragma once

#include "core/commands/MVK_Command.h"
#include "core/services/MVK_IPLocationResponseVo.h"
#include "platform/device/DeviceTypes.h"

// The sequence of StartApp, in its order. None of these commands fails.

namespace ostrel::services {

class MVK_InitializeServicesCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void InitializeServices();
};

/// Shows the loading screen, and asks for the permission to post notifications where the system requires it.
class MVK_StartAppCommand : public MVK_Command {
public:
    void Execute() override;

private:
    bool CanRequestPermission();
    void RequestPermission();
    void OnPermissionAnswered(PermissionAnswer answer);
};

class MVK_StartServicesCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void StartServices();
};

/// Requests the configuration, or leaves that to the language popup when a player in India has not chosen yet.
class MVK_ChooseLanguageCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void CheckAndOpenLanguagePopup();
    void OnLocated(const std::optional<MVK_IPLocationResponseVo>& location);
    void OpenLanguagePopup();
    void RequestConfig();
};

} // namespace ostrel::services
