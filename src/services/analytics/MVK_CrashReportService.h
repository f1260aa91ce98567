#pragma once

#include "core/services/MVK_ICrashReportService.h"
#include "platform/device/LogTap.h"
#include "services/native/DeviceService.h"

namespace ostrel {
class CrashReportClient;
class MVK_IAppModel;
} // namespace ostrel

namespace ostrel::services {

class MVK_CrashReportService : public MVK_ICrashReportService, public DeviceService {
public:
    void PostConstruct() override;
    void Initialize() override;
    void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) override;
    void Log(const QString& message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const QString& key, const QString& value) override;

private:
    CrashReportClient& Client() const;

    Inject<MVK_IAppModel> appModel{this};
    std::optional<LogTap> deviceLog;
};

} // namespace ostrel::services
