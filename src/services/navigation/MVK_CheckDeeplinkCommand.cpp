/*
 * Picks a link from the signal's data, the app model or the social service, strips the
 * application's scheme and replays the rest of the path as GetDeeplinking signals, one for each
 * segment. The replay is a coroutine whose handle lies in the app model. That handle keeps a
 * second replay from starting and lets the static StopDeeplinking end the first from another
 * command.
 */
#include "services/navigation/MVK_CheckDeeplinkCommand.h"

#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_ISocialService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/device/Device.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

void MVK_CheckDeeplinkCommand::Execute()
{
    MVK_Command::Execute();
    // The order is one of precedence. AbsoluteURL is emptied as it is taken, so that a later run
    // does not follow the same link again.
    if (const auto url = Parse<QString>(data, 0); !url.isEmpty())
        OnDeepLinkActivated(url, "Banner");
    else if (!appModel->AbsoluteURL.isEmpty())
        OnDeepLinkActivated(std::exchange(appModel->AbsoluteURL, {}), "AbsoluteURL");
    else if (!socialService->TargetUrl.isEmpty())
        OnDeepLinkActivated(socialService->TargetUrl, "SocialService");
}

void MVK_CheckDeeplinkCommand::OnDeepLinkActivated(QString url, const QString& sender)
{
    if (appModel->IsPlaying || appModel->IsPaying) {
        LogWarning("OnDeepLinkActivated", "Ignoring this as either IsPlaying: {0} Or IsPaying: {1}",
                   appModel->IsPlaying, appModel->IsPaying);
        return;
    }

    Log("OnDeepLinkActivated", "Url: {0}, Sender: {1}", url, sender);
    for (const QString& scheme : {MVK_Constants::APP_SCHEME, MVK_Constants::BASE_SCHEME, MVK_Constants::PRO_SCHEME}) {
        if (url.startsWith(scheme))
            return StartDeeplinking(url.remove(scheme).split(u'/'));
    }
    if (url.startsWith(MVK_Constants::URL_SCHEME))
        device->OpenUrl(url);
}

void MVK_CheckDeeplinkCommand::StartDeeplinking(const QStringList& paths)
{
    // A link that arrives during a replay is dropped, not queued.
    if (appModel->DeeplinkingCoroutine)
        return;
    Log("StartDeeplinking");
    appModel->DeeplinkingCoroutine = coroutineService->App.StartRoutine(Deeplinking(paths));
}

Routine MVK_CheckDeeplinkCommand::Deeplinking(QStringList paths)
{
    // The members are read again after each wait, so the coroutine itself has to keep the command
    // alive.
    const auto keepAlive = shared_from_this();
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
    panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);

    for (const QString& segment : paths) {
        // Takes a frame at least, in which the panel that has just been opened starts.
        co_await Until([this] { return appModel->CanDeeplink; });
        // Tested for each segment, because a game or a payment may start during the wait. The
        // segments that come up meanwhile are used up without a signal.
        if (appModel->IsPlaying || appModel->IsPaying)
            continue;
        Log("Deeplinking", "Path: {0}", segment);
        appSignals->GetDeeplinking.Dispatch(segment);
    }
    StopDeeplinking(*appModel);
}

void MVK_CheckDeeplinkCommand::StopDeeplinking(MVK_IAppModel& model)
{
    if (!model.DeeplinkingCoroutine)
        return;
    // The handle is emptied before Stop runs, so the model already shows no replay by then.
    std::exchange(model.DeeplinkingCoroutine, {}).Stop();
    // A replay stopped in mid-step may leave this false, and the next one would then wait for ever
    // at its first segment.
    model.CanDeeplink = true;
    MVK_Debug::Log("<MVK_CheckDeeplinkCommand/StopDeeplinking>");
}

} // namespace ostrel::services
