#include "services/native/MVK_UpdateService.h"

#include "core/logging/MVK_Debug.h"
#include "services/native/NativeModules.h"

namespace ostrel::services {

void MVK_UpdateService::Initialize()
{
    Attempt("Initialize", [&] { updaterActivity = ModuleInstance(NativeModules::Updater); });
}

bool MVK_UpdateService::Update(const QString& apkDownloadLink, const QString& version)
{
    return Attempt("Update", [&] {
        if (updaterActivity) {
            updaterActivity->Call("downloadAndInstall", {Activity(), apkDownloadLink, version});
            return;
        }
        MVK_Debug::LogError("<MVK_UpdateService/Update> 'updaterActivity' is null.");
        CheckForUpdate(apkDownloadLink);
    });
}

void MVK_UpdateService::CheckForUpdate(const QString& link)
{
    const auto& store = device->Outside().store;
    const auto ask = [&] {
        store->RequestUpdateInfo(Guard(std::bind_front(&MVK_UpdateService::OnUpdateInfo, this, link)));
    };
    if (!store || !Attempt("CheckForUpdate", ask))
        EndStoreFlow(link);
}

void MVK_UpdateService::OnUpdateInfo(const QString& link, const QString& code,
                                     const std::optional<StoreClient::UpdateInfo>& info)
{
    if (code != StoreClient::NoError)
        return EndStoreFlow(link, code);
    if (!info)
        return EndStoreFlow(link, "'appUpdateInfo' is null.");
    if (info->availability != StoreClient::UpdateAvailable)
        return EndStoreFlow(link, info->availability);
    if (!info->allowsImmediateUpdate)
        return EndStoreFlow(link, "'appUpdateOptions' is null.");

    const auto ended = Guard(std::bind_front(&MVK_UpdateService::EndStoreFlow, this, link));
    if (!Attempt("CheckForUpdate", [&] { device->Outside().store->StartImmediateUpdate(ended); }))
        EndStoreFlow(link);
}

void MVK_UpdateService::EndStoreFlow(const QString& link, const QString& reason)
{
    if (!reason.isEmpty())
        MVK_Debug::LogError("<MVK_UpdateService/CheckForUpdate> " + reason);
    MVK_Debug::LogError("<MVK_UpdateService/CheckForUpdate> Exception");
    device->OpenUrl(link);
}

} // namespace ostrel::services
