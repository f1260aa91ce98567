#pragma once

#include <QString>

namespace ostrel {

namespace MVK_AuthConstants {
/// The preference key of the access token.
inline const QString AUTH_TOKEN = "ProductionAccessToken";
} // namespace MVK_AuthConstants

/// Keeps the access token, in memory and encrypted among the preferences.
class MVK_IAuthService {
public:
    virtual ~MVK_IAuthService() = default;

    virtual void SetAuthToken(const QString& token) = 0;
    /// The token, expired or not; empty when there is none.
    virtual QString GetAuthToken() = 0;
    virtual void ClearAuthToken() = 0;
    /// Whether there is a token that expires more than two hours from now.
    virtual bool IsTokenValid() = 0;
};

} // namespace ostrel
