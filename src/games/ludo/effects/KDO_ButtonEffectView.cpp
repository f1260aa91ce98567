/*
 * Plays the highlight sweep together with a wave that grows and fades over the same time.
 */
#include "games/ludo/effects/KDO_ButtonEffectView.h"

#include "platform/scene/Transform.h"

namespace ostrel::ludo {
namespace {

constexpr double WaveScale = 1.6;
constexpr double WaveOpacity = 0.5;

} // namespace

void KDO_ButtonEffectView::Play(double seconds)
{
    sweepHighlight->Play(seconds);
    // Ends an earlier wave first, so that two sequences do not drive the same item.
    wave.Kill(true);
    wave = Tween::Sequence(this)
               .Append(Tween::Scale(this, waveTransform, WaveScale, seconds))
               .Join(Tween::Fade(this, waveTransform, WaveOpacity, seconds))
               .OnComplete([this] {
                   // Back to rest, so that the next wave starts at full size and opacity.
                   Transform::SetScale(waveTransform, 1);
                   waveTransform->setOpacity(1);
               });
}

} // namespace ostrel::ludo
