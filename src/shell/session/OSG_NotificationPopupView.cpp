/*
 * Runs the toast as one routine: slide in, wait for a click or the end of the stay, slide out,
 * reset. While that routine runs, CanShowNotification is false and further invitations are turned
 * away. The clicks only set hasPlayerInteracted, which the routine waits on, and the button with
 * the link also raises a signal. ResetNotificationAnimation is the single way back to the hidden
 * state, whether the toast ended by itself or was cut off.
 */
#include "shell/session/OSG_NotificationPopupView.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
#include "platform/routines/Clock.h"

namespace ostrel::shell {

namespace {

constexpr double ANIMATION_TIME = 0.35;
constexpr double StayTime = 3;
constexpr double Dimming = 0.65;

} // namespace

void OSG_NotificationPopupView::OnCreate()
{
    MVK_PanelView::OnCreate();
    ListenToClick(backgroundButton->Clicked, &OSG_NotificationPopupView::OnBackgroundClick);
    ListenToClick(deeplinkButton->Clicked, &OSG_NotificationPopupView::OnDeeplinkButtonClick);
    ResetNotificationAnimation();
}

void OSG_NotificationPopupView::OnUpdate(double)
{
    // Present switches the updates on, so this watches a toast on show and removes it at once,
    // without the slide out, when it would disturb. The check repeats with each update, hence no
    // log lines from it.
    if (CanDiscradNotification(false))
        ResetNotificationAnimation();
}

bool OSG_NotificationPopupView::CanDiscradNotification(bool printLogs) const
{
    const MVK_ISocketConnection* game = socketService->GetActiveGameSocketConnection();
    // Having no game connection at all does not count as a lost one; it has to exist and be down.
    const bool isGameDisconnected = game && !game->IsConnected();
    const bool canDiscard = appModel->IsPaying || !appModel->CanShowNotifications || isGameDisconnected;
    if (canDiscard && printLogs) {
        MVK_Debug::LogFormat("<OSG_NotificationPopupView/CanDiscradNotification> IsPaying: {0}, "
                             "CanShowNotifications: {1}, IsGameDisconnected: {2}",
                             appModel->IsPaying, appModel->CanShowNotifications, isGameDisconnected);
    }
    return canDiscard;
}

void OSG_NotificationPopupView::OnNotificationRecieved()
{
    analyticsService->LogEvent("matchmaking_notification_recieved");
    presentation = StartRoutine(Present());
}

void OSG_NotificationPopupView::LocalizeTexts(const QString& heading, const QString& message)
{
    MVK_ILocalizationService& texts = *localizationService;
    texts.LocalizeText(
        headingText,
        Format("{0} {1} {2}", texts.GetText("Notification_001"), heading, texts.GetText("Notification_002")), false);
    texts.LocalizeText(messageText,
                       Format("{0} <size=32><b>{1}</b></size> {2}", texts.GetText("Notification_004"), message,
                              texts.GetText("Notification_005")),
                       false);
}

Routine OSG_NotificationPopupView::Present()
{
    toastObject->setVisible(true);
    SetUpdating(true);
    co_await Slide(showReferenceRect, Dimming);

    MakeButtonsInteractable(true);
    // The stay is counted from the end of the slide in. A toast started at second 10 is in place
    // at 10.35, begins to leave at 13.35 if nobody clicks, and is gone at about 13.7.
    const double hideAt = Clock::Get().Time() + StayTime;
    co_await Until([&] { return hasPlayerInteracted || Clock::Get().Time() >= hideAt; });

    co_await Slide(hideReferenceRect, 0);
    ResetNotificationAnimation();
}

Tween OSG_NotificationPopupView::Slide(const QQuickItem* reference, double dimming)
{
    // Join runs the movement alongside the fade, so both end together. The target height is read
    // when the slide starts, not when the view is created.
    return Tween::Sequence(this)
        .Append(Tween::Fade(this, backgroundImage, dimming, ANIMATION_TIME).SetEase(Ease::OutQuint))
        .Join(Tween::Property(this, deeplinkButton, "y", reference->y(), ANIMATION_TIME).SetEase(Ease::OutQuint));
}

// Has to undo whatever Present and the clicks have changed. If hasPlayerInteracted stayed true,
// for example, the next toast would leave as soon as it had slid in.
void OSG_NotificationPopupView::ResetNotificationAnimation()
{
    presentation.Stop();
    SetUpdating(false);
    hasPlayerInteracted = false;
    MakeButtonsInteractable(false);
    toastObject->setVisible(false);
    backgroundImage->setOpacity(0);
    deeplinkButton->setY(hideReferenceRect->y());
}

void OSG_NotificationPopupView::MakeButtonsInteractable(bool isInteractable)
{
    backgroundButton->SetInteractable(isInteractable);
    deeplinkButton->SetInteractable(isInteractable);
}

void OSG_NotificationPopupView::OnBackgroundClick()
{
    hasPlayerInteracted = true;
    // Both buttons stay dead during the slide out, so a toast is answered once at most.
    MakeButtonsInteractable(false);
}

void OSG_NotificationPopupView::OnDeeplinkButtonClick()
{
    analyticsService->LogEvent("matchmaking_notification_clicked");
    OnBackgroundClick();
    OnDeeplinkButtonClickAction.Dispatch();
}

} // namespace ostrel::shell
