#include "games/jinsor/graph/JNS_TimerView.h"

#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/effects/SlowChange.h"
#include "ui/choices/Slider.h"

#include <cmath>

namespace ostrel::jinsor {

namespace {

/// The round screen hears of the end a second after it.
constexpr double CallDelay = 1;

} // namespace

void JNS_TimerView::OnEnable()
{
    Listen(appSignals->UpdateInternal, &JNS_TimerView::UpdateInternal);
    SetUpdating(true);
}

void JNS_TimerView::OnDisable()
{
    StopListening(appSignals->UpdateInternal);
    SetUpdating(false);
}

void JNS_TimerView::SetTimer(double timeout, std::function<void()> newCallback)
{
    pendingCall.Stop();
    countdown.Start(std::ceil(timeout));
    callback = std::move(newCallback);
    forceStopTimer = false;
    Show();
    EndCheck();
}

void JNS_TimerView::StopTimer(bool makeCallback)
{
    forceStopTimer = true;
    if (!makeCallback) {
        callback = nullptr;
        pendingCall.Stop();
    }
}

void JNS_TimerView::UpdateInternal(double deltaTime)
{
    if (!countdown.IsRunning())
        return;
    countdown.Advance(deltaTime);
    // A new length of the bar draws the window again: only in the steps of the slow changes.
    if (const qint64 step = games::SlowChangeStep(); std::exchange(shownStep, step) != step)
        Show();
    EndCheck();
}

void JNS_TimerView::Show()
{
    const bool running = countdown.IsRunning();
    countdownGroup->setVisible(running);
    slider->SetValue(running ? countdown.Remaining() / FullBar : 0);
    if (secondsText)
        secondsText->SetText(QString::number(countdown.ShownSeconds()));
}

void JNS_TimerView::EndCheck()
{
    if (countdown.IsRunning() && !forceStopTimer)
        return;
    countdown.Stop();
    Show();
    // The call belongs to this countdown: a new one, or a stop that drops it, cancels it. It ends with the view.
    pendingCall.Stop();
    pendingCall = coroutineService->App.Schedule(CallDelay, Guard([this] {
                                                     if (const auto call = std::exchange(callback, nullptr))
                                                         call();
                                                 }));
}

} // namespace ostrel::jinsor
