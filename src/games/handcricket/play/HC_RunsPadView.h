#pragma once

#include "core/views/MVK_EventView.h"
#include "games/handcricket/play/HC_PlayRules.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::handcricket {

/// The six runs buttons with the picks each has left, and the timer of the ball.
class HC_RunsPadView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    /// Button i picks i + 1 runs.
    SCENE_LIST(ostrel::Button, numberButtons)
    /// Each has a `selected` property.
    SCENE_LIST(QQuickItem, numberButtonImages)
    SCENE_LIST(ostrel::Label, runsLimitText)
    SCENE_REF(ostrel::Picture, timerImage)
    SCENE_REF(ostrel::Label, turnTimerText)

public:
    static constexpr double FadeSeconds = 0.1;

    /// The runs picked.
    Signal<int> RunsButtonClickEvent;

    using MVK_EventView::MVK_EventView;

    void InteractableRunsButtons(bool on);
    void ShowRunsButtonOnLimits(const QString& limit, int i);
    /// Each limit on its button; a longer list than the buttons is logged and cut.
    void SetLimits(const QStringList& limits);
    /// A ball whose time is over already starts no timer and leaves the buttons off.
    void StartTurn(double secondsToDeadline);
    /// Also with the seconds spent paused.
    void UpdateTurnTimer(double elapsed);
    bool IsTiming() const { return timer.IsRunning(); }

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateTurnTimer(deltaTime); }

private:
    void OnRunsButtonSelected(int i);

    HC_TurnTimer timer;
    qint64 shownStep = -1;
};

} // namespace ostrel::handcricket
