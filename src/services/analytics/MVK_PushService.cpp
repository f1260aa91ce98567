#include "services/analytics/MVK_PushService.h"

#include "core/build/MVK_Constants.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/device/OutsideServices.h"

namespace ostrel::services {

void MVK_PushService::Initialize()
{
    Attempt("Initialize", [&] {
        Client().Initialize(appModel->BuildConfig.pushAppId);
        Client().SetVerbose(MVK_Debug::isDebugLogsEnabled);
        MVK_Debug::Log("<MVK_PushService/Initialize>");
    });
}

void MVK_PushService::Login(const QString& name, const QString& email, const QString& uniqueId, const QString& phoneNo)
{
    if (!device->HasPermission(Permission::PostNotifications))
        return;
    Attempt("Login", [&] {
        Client().Login(uniqueId);
        Client().AddSms(phoneNo);
        if (!email.isEmpty())
            Client().AddEmail(email);
        isLoggedIn = true;
        AddTag("user_name", name);
        AddTag("user_type", MVK_Constants::IS_PRO_VERSION ? "Pro" : "Base");
    });
}

void MVK_PushService::Logout()
{
    if (std::exchange(isLoggedIn, false))
        Client().Logout();
}

void MVK_PushService::AddTag(const QString& key, const QString& value)
{
    if (isLoggedIn && !value.isEmpty())
        Attempt("AddTag", [&] { Client().AddTag(key, value); });
}

void MVK_PushService::ShowInAppMessage()
{
    if (isLoggedIn)
        Client().AddTrigger("InAppMessage", "Show");
}

QString MVK_PushService::SubscriptionId() const
{
    return Client().SubscriptionId();
}

PushClient& MVK_PushService::Client() const
{
    return *device->Outside().push;
}

} // namespace ostrel::services
