#include "services/native/MVK_SupportService.h"

#include "core/logging/MVK_Debug.h"
#include "services/native/NativeModules.h"

namespace ostrel::services {

void MVK_SupportService::Initialize()
{
    Attempt("Initialize", [&] {
        chat = device->Bridge().Class(NativeModules::SupportChat)->Get("INSTANCE").As<NativeRef>();
        MVK_Debug::Log("<MVK_SupportService/Initialize>");
    });
}

bool MVK_SupportService::Chat(const QString& websiteID, const QString& nickname, const QString& phone)
{
    return Attempt("Chat", [&] { Present(chat).Call("startChat", {websiteID, nickname, phone}); });
}

} // namespace ostrel::services
