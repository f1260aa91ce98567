#include "core/widgets/MVK_Countdown.h"

#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"

namespace ostrel {

void MVK_Countdown::Start(double seconds)
{
    remaining = seconds;
    SetUpdating(true);
    UpdateInternal(0);
}

void MVK_Countdown::Stop()
{
    remaining = 0;
    SetUpdating(false);
}

void MVK_Countdown::OnCreate()
{
    Listen(appSignals->UpdateInternal, &MVK_Countdown::UpdateInternal);
}

void MVK_Countdown::UpdateInternal(double deltaTime)
{
    if (remaining <= 0)
        return;
    Ticked.Dispatch(ToText(remaining, "F0"));
    remaining -= deltaTime;
    if (remaining <= 0) {
        Stop();
        Finished.Dispatch();
    }
}

} // namespace ostrel
