/*
 * Counts `remaining` down and reports it through `Ticked` and `Finished`, which `Hold` ties to a
 * button. A value of 0 means that nothing is running.
 */
#include "core/widgets/MVK_Countdown.h"

#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/text/Format.h"
#include "ui/buttons/Button.h"

namespace ostrel {

void MVK_Countdown::Start(double seconds)
{
    remaining = seconds;
    SetUpdating(true);
    // A step of 0 shows the full time at once.
    UpdateInternal(0);
}

void MVK_Countdown::Stop()
{
    remaining = 0;
    SetUpdating(false);
}

void MVK_Countdown::Hold(Button* button, const QString& key)
{
    Listen(Ticked, [this, held = Ref(button), key](const QString& seconds) {
        const QString caption =
            Format("{0} {1}{2}{3}", localizationService->GetText(key), localizationService->GetText("Symbol_001"),
                   seconds, localizationService->GetText("Symbol_002"));
        localizationService->LocalizeText(held->Caption(), caption, false);
    });
    Listen(Finished, [held = Ref(button), key] {
        held->SetInteractable(true);
        held->Caption()->SetKey(key);
    });
}

void MVK_Countdown::OnCreate()
{
    Listen(appSignals->UpdateInternal, &MVK_Countdown::UpdateInternal);
}

void MVK_Countdown::UpdateInternal(double deltaTime)
{
    if (remaining <= 0)
        return;
    // Reported before the subtraction: 2 seconds in steps of 1 give "2" on `Start`, then "2", "1"
    // and `Finished`.
    Ticked.Dispatch(ToText(remaining, "F0"));
    remaining -= deltaTime;
    if (remaining <= 0) {
        // Stopped first, so that a listener to `Finished` may call `Start` again.
        Stop();
        Finished.Dispatch();
    }
}

} // namespace ostrel
