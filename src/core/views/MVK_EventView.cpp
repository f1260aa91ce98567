/*
 * Joins a button's click to the click sound and to a view's own signal.
 */
#include "core/views/MVK_EventView.h"

#include "core/services/MVK_IAudioService.h"

namespace ostrel {

void MVK_EventView::ListenToClick(Signal<>& clicked, Signal<>& raised)
{
    // Held by reference, so `raised` must outlive the listener.
    ListenToClick(clicked, [&raised] { raised.Dispatch(); });
}

void MVK_EventView::PlayClickSound()
{
    audioService->PlaySFX(MVK_AudioConstants::BUTTON_CLICK);
}

} // namespace ostrel
