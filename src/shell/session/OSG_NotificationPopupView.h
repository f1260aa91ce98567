#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"

namespace ostrel::shell {

/// The invitation to a table that is filling up: it slides in, stays for a moment and slides out.
class OSG_NotificationPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, headingText)
    SCENE_REF(Label, messageText)
    /// Holds all that is seen; hidden while there is no invitation.
    SCENE_REF(QQuickItem, toastObject)
    SCENE_REF(QQuickItem, backgroundImage)
    SCENE_REF(Button, backgroundButton)
    SCENE_REF(Button, deeplinkButton)
    /// The toast slides between the heights of its two siblings.
    SCENE_REF(QQuickItem, showReferenceRect)
    SCENE_REF(QQuickItem, hideReferenceRect)

public:
    Signal<> OnDeeplinkButtonClickAction;

    /// Whether an invitation would disturb now.
    bool CanDiscradNotification(bool printLogs) const;
    bool CanShowNotification() const { return !presentation.IsRunning(); }
    void OnNotificationRecieved();
    void LocalizeTexts(const QString& heading, const QString& message);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override;

private:
    Routine Present();
    Tween Slide(const QQuickItem* reference, double dimming);
    void ResetNotificationAnimation();
    void MakeButtonsInteractable(bool isInteractable);
    void OnBackgroundClick();
    void OnDeeplinkButtonClick();

    RoutineHandle presentation;
    bool hasPlayerInteracted = false;
};

} // namespace ostrel::shell
