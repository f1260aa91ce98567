#pragma once

#include "core/services/MVK_ILocationService.h"
#include "core/views/MVK_EventMediator.h"
#include "shell/checks/OSG_SecurityChecksScreenView.h"

namespace ostrel {
class HttpClient;
struct HttpResponse;
struct MVK_ConfirmationPopupVo;
} // namespace ostrel

namespace ostrel::shell {

/// Runs the start-up checks one after the other, and then signs in. A check that refuses opens a dialog and does not
/// call `OnCheckComplete`, so the sequence waits there until one of the dialog's buttons resumes it.
class OSG_SecurityChecksScreenMediator : public MVK_EventMediator {
public:
    ViewOf<OSG_SecurityChecksScreenView> view{this};

    /// An optional update was declined.
    void OnCancel() override;

protected:
    void OnRegister() override;

private:
    using Status = OSG_SecurityChecksEnums::Status;

    void ScheduleChecks();
    void PerformChecks();
    void SetStatus(Status status);
    void Finish(Status status);
    void OnCheckComplete();

    void CheckMaintenance();
    void CheckUpdate();
    bool IsAppCodeCorrect();
    void GetIP();
    QString GetIPSite() const;
    void OnIPAnswer(const QString& site, const HttpResponse& response);
    void SetIP(QString address);
    void CheckDevice();
    void CheckLocation();
    void OnCoordinates(MVK_ServiceStatus status, const std::optional<MVK_Coordinates>& coordinates);
    void OnLocation(const QString& state, const QString& countryName);

    void OpenUpdateAvailableConfirmationPopup(bool isForcedUpdate);
    void OpenEnableLocationConfirmationPopup(bool isPermissionDenied);
    void OpenLocationDetectionRetryConfirmationPopup();
    void OpenRestrictedCountryConfirmationPopup(const QString& location);
    void OpenRestrictedStateConfirmationPopup(const QString& location);
    void OpenRefusal(const QString& heading, const QString& message);
    void OpenWithHelpDesk(MVK_ConfirmationPopupVo dialog);
    void OpenSupportScreen();
    void Report(const char* operation, const QString& message);

    Inject<HttpClient> httpClient{this};
    int checkIndex = 0;
};

} // namespace ostrel::shell
