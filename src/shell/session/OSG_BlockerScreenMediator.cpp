/*
 * Covers the app with a message while the socket is disconnected. The socket's signals lead to
 * ShowBlocker and HideBlocker, which share one label and one animation routine. At most one such
 * routine may run, so both stop it before they go on.
 */
#include "shell/session/OSG_BlockerScreenMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
#include "core/socket/MVK_SocketSignals.h"

namespace ostrel::shell {

namespace {

const QString SOCKET_DISCONNECTED_MESSAGE_FORMAT = "{0}\n\n{1}\n\n{2}";
constexpr double DotTime = 0.5;

} // namespace

void OSG_BlockerScreenMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(socketSignals->Connected, &OSG_BlockerScreenMediator::OnSocketConnected);
    Listen(socketSignals->Disconnected, &OSG_BlockerScreenMediator::OnSocketDisconnected);
}

void OSG_BlockerScreenMediator::OnSocketConnected()
{
    // The signal alone does not decide; the service's present state must agree.
    if (socketService->IsConnected())
        HideBlocker();
}

void OSG_BlockerScreenMediator::OnSocketDisconnected()
{
    if (socketService->IsDisconnected())
        ShowBlocker();
}

void OSG_BlockerScreenMediator::ShowBlocker()
{
    const MVK_ILocalizationService& texts = *localizationService;
    const QString message = Format(SOCKET_DISCONNECTED_MESSAGE_FORMAT, texts.GetText("Blocker_001"),
                                   texts.GetText("Blocker_002"), texts.GetText("Blocker_003"));
    Log("ShowBlocker", "{0}", message);
    // A payment keeps the blocker from coming up, though the message has been logged by then.
    if (appModel->IsPaying) {
        LogWarning("ShowBlocker", "Ignoring this as payment is being processed.");
        return;
    }
    // A second disconnect would otherwise leave two routines writing to the label in turn.
    messageAnimationCoroutine.Stop();
    messageAnimationCoroutine = StartRoutine(AnimateMessage(message));
    view->blockerObject->setVisible(true);
}

void OSG_BlockerScreenMediator::HideBlocker()
{
    Log("HideBlocker", "{0}", localizationService->GetText("Blocker_004"));
    // Stopped first, or the next step would overwrite the text set below.
    messageAnimationCoroutine.Stop();
    localizationService->LocalizeText(view->blockerText, "Blocker_004");
    view->blockerObject->setVisible(false);
}

// Takes the text by value, since the routine outlives the caller's local string.
Routine OSG_BlockerScreenMediator::AnimateMessage(QString text)
{
    static const QStringList dotKeys = {"", "Symbol_006", "Symbol_007", "Symbol_008"};
    // Steps through 0, 1, 2, 3 and back to 0, so the dots repeat every two seconds.
    for (qsizetype step = 0;; step = (step + 1) % dotKeys.size()) {
        localizationService->LocalizeText(view->blockerText, text + localizationService->GetText(dotKeys[step]), false);
        co_await Seconds(DotTime);
    }
}

} // namespace ostrel::shell
