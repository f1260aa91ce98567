#pragma once

#include "core/auth/MVK_IAuthService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_IPreferencesService;

class MVK_AuthService : public MVK_IAuthService, public Service {
public:
    void SetAuthToken(const QString& token) override;
    QString GetAuthToken() override;
    void ClearAuthToken() override;
    bool IsTokenValid() override;

private:
    Inject<MVK_IPreferencesService> preferencesService{this};
    QString _authToken;
};

} // namespace ostrel
