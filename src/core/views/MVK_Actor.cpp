/*
 * Lets commands and mediators open panels, web pages and updates, and tags their log lines with
 * their class. Screens and popups become requests that pass through `OpenPanel` to one signal, so
 * the caller never touches the panel itself.
 */
#include "core/views/MVK_Actor.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IUpdateService.h"
#include "platform/device/Device.h"
#include "platform/injection/Command.h"
#include "platform/injection/Mediator.h"

namespace ostrel {

template <class Base>
void MVK_Actor<Base>::OpenPanel(std::shared_ptr<MVK_IPanelVo> panelVo)
{
    panelSignals->OpenPanel.Dispatch(std::move(panelVo));
}

template <class Base>
void MVK_Actor<Base>::OpenScreen(const QString& name)
{
    OpenPanel(MVK_ScreenVo(name));
}

template <class Base>
void MVK_Actor<Base>::OpenPopup(const QString& name)
{
    OpenPanel(MVK_PopupVo(name));
}

template <class Base>
void MVK_Actor<Base>::OpenLoginScreen()
{
    OpenScreen(MVK_ScreenNames::LOGIN_SCREEN);
}

template <class Base>
void MVK_Actor<Base>::OpenWebview(const QString& url, const QString& headerKey)
{
    Log("OpenWebview", "Url: {0}", url);
    // The browser gets the link alone; `headerKey` matters only to the popup.
    if (appModel->AppConfig.features.openContentExternally) {
        device->OpenUrl(url);
        return;
    }
    MVK_WebViewPopupVo request;
    request.Url = url;
    request.HeaderKey = headerKey;
    OpenPanel(std::move(request));
}

template <class Base>
std::function<void()> MVK_Actor<Base>::UpdateAction()
{
    // Captures the configuration, the service and the device instead of `this`, so the action may
    // run after the actor is gone, as long as those three still exist.
    return [&config = appModel->AppConfig, &updater = *updateService, &device = *device] {
        const auto [isRedirect, url] = config.builds.GetUpdateUrl();
        // A redirect skips the update service; otherwise the link is opened only if `Update`
        // returns false.
        if (isRedirect || !updater.Update(url, config.versions.GetLatestVersion()))
            device.OpenUrl(url);
    };
}

template <class Base>
const QString& MVK_Actor<Base>::ShortName() const
{
    // Worked out on first use, since `typeid` would name a base class during construction.
    if (shortName.isEmpty())
        shortName = ShortClassName(typeid(*this));
    return shortName;
}

template <class Base>
void MVK_Actor<Base>::Write(ostrel::Log::Level level, const char* operation, const QString& message) const
{
    MVK_Debug::Write(level, Format(message.isEmpty() ? "<{0}/{1}>" : "<{0}/{1}> {2}", ShortName(), operation, message));
}

// The bodies are only visible here, so another base needs its own line.
template class MVK_Actor<Command>;
template class MVK_Actor<Mediator>;

} // namespace ostrel
