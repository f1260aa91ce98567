#pragma once

#include <QString>

namespace ostrel {

/// Push notifications. Everything after `Login` is dropped until a login has succeeded.
class MVK_IPushService {
public:
    virtual ~MVK_IPushService() = default;

    virtual void Initialize() = 0;
    virtual void Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo) = 0;
    virtual void Logout() = 0;
    virtual void AddTag(const QString& key, const QString& value) = 0;
    virtual void ShowInAppMessage() = 0;

    /// Empty while there is no subscription.
    virtual QString SubscriptionId() const = 0;
};

} // namespace ostrel
