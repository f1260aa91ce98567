/*
 * Colours and places one trail mark, then lets it fade and shrink away.
 */
#include "games/common/board/pieces/PawnTrail.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace ostrel::games {
namespace {

constexpr double TrailSeconds = 1;

} // namespace

void PawnTrail::SetTrailData(PawnColor color, QPointF worldPosition)
{
    TrailImage->setProperty("color", TrailColorOf(color));
    Transform::SetWorldPosition(this, worldPosition);
    Tween::Fade(this, TrailImage, 0, TrailSeconds).SetEase(Ease::InQuad);
    // Both tweens last equally long, so the mark has faded out when it destroys itself. Nobody
    // else has to remove it.
    Tween::Scale(this, this, 0, TrailSeconds).SetEase(Ease::InQuad).OnComplete([this] { Destroy(this); });
}

} // namespace ostrel::games
