/*
 * Plays a sweep of light and a wave together for the same number of seconds; the wave grows and
 * fades in step.
 */
#include "games/common/effects/ButtonEffectView.h"

#include "platform/scene/Transform.h"

namespace ostrel::games {
namespace {

constexpr double WaveScale = 1.6;
constexpr double WaveOpacity = 0.5;

} // namespace

void ButtonEffectView::Play(double seconds)
{
    sweepHighlight->Play(seconds);
    wave.Kill(true);
    wave = Tween::Sequence(this)
               .Append(Tween::Scale(this, waveTransform, WaveScale, seconds))
               .Join(Tween::Fade(this, waveTransform, WaveOpacity, seconds))
               .OnComplete([this] {
                   // Puts the item back to full size and opacity for the next play.
                   Transform::SetScale(waveTransform, 1);
                   waveTransform->setOpacity(1);
               });
}

} // namespace ostrel::games
