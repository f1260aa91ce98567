#pragma once

#include "core/backend/MVK_IBackendService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class HttpClient;
class MVK_IAuthService;

class MVK_BackendService : public MVK_IBackendService, public Service {
public:
    void Initialize(const QString& apiUrl, bool isMaintenanceBypass, const QString& maintenanceBypassKey) override;
    void SendRequest(MVK_BackendRequestVo& request) override;
    void SendRequest(MVK_BackendRequestVo& request, const QList<FormSection>& sections) override;

private:
    QString AddressOf(const QString& endpoint) const;
    void Send(MVK_BackendRequestVo& request, const QByteArray& body);

    Inject<MVK_IAuthService> authService{this};
    Inject<HttpClient> httpClient{this};
    QString _apiUrl;
    bool _isMaintenanceBypass = false;
    QString _maintenanceBypassKey;
};

} // namespace ostrel
