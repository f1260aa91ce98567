#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// The play-again button of a result, which presses itself when its time has run out.
class PlayAgainCountdown : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, playAgainButton)
    /// A picture whose `fillAmount` shows the time that is left.
    SCENE_REF(QQuickItem, playAgainFiller)
    /// The whole seconds that are left, since the match that follows costs a fee.
    SCENE_REF(ostrel::Label, secondsText)
    /// Shown in their place while nothing counts down.
    SCENE_REF(QQuickItem, waitingIcon)

public:
    /// Raised once, by a press or by the end of the time; never after the button has been hidden or destroyed.
    Signal<> PlayAgainEventClick;

    using SceneObject::SceneObject;

    /// Hides itself unless `seconds` is above 0. Unless `pressesItself`, it waits for the player instead of counting.
    void Begin(double seconds, bool pressesItself = true);

protected:
    void OnCreate() override;
    void OnDisable() override { playAgainTween.Kill(); }

private:
    void OnTimeUp();
    void ShowSecondsLeft(double seconds);

    Tween playAgainTween;
};

} // namespace ostrel::games
