#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/countdown/Countdown.h"
#include "platform/routines/Routine.h"
#include "ui/choices/Slider.h"
#include "ui/text/Label.h"

namespace ostrel::jinsor {

/// The betting window as a bar, which calls the round screen back one second after it is over.
class JNS_TimerView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ProgressBar, slider)
    SCENE_REF(QQuickItem, countdownGroup)
    SCENE_OPTIONAL(ostrel::Label, secondsText)

public:
    /// A full bar stands for this many seconds.
    static constexpr double FullBar = 10;

    using MVK_PanelView::MVK_PanelView;

    /// Rounds up to whole seconds. A call still pending from an earlier countdown is cancelled.
    void SetTimer(double timeout, std::function<void()> callback);
    /// Takes effect on the next frame. Without `makeCallback` the end makes no call, nor does a pending one.
    void StopTimer(bool makeCallback);
    double GetTimeout() const { return countdown.Remaining(); }

protected:
    void OnEnable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }
    void OnDisable() override;

private:
    void UpdateInternal(double deltaTime);
    void EndCheck();
    void Show();

    games::Countdown countdown;
    std::function<void()> callback;
    bool forceStopTimer = false;
    qint64 shownStep = -1;
    RoutineHandle pendingCall;
};

} // namespace ostrel::jinsor
