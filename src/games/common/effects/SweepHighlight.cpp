/*
 * Moves a band of light across a plate and paints it. `Play` tweens the location, `Refresh` holds
 * the values in range and emits `changed`, and a completed `SweepBand` redraws on that signal with
 * the gradient from `Band`.
 */
#include "games/common/effects/SweepHighlight.h"

#include "ui/theme/Theme.h"

#include <QPainter>

namespace ostrel::games {
namespace {

constexpr double LeastSoftness = 0.01;

} // namespace

void SweepHighlight::Play(double seconds)
{
    // The earlier tween ends first, or it would go on writing the location that is set back here.
    sweep.Kill();
    SetLocation(0);
    sweep = Tween::Property(this, this, "location", 1, seconds).SetEase(Ease::Linear);
}

void SweepHighlight::Refresh()
{
    for (double* share : {&location, &width, &brightness, &highlight})
        *share = std::clamp(*share, 0.0, 1.0);
    // The least softness keeps the outer stops apart: 0.01 gives 0, 0.005, 0.995 and 1.
    softness = std::clamp(softness, LeastSoftness, 1.0);
    Q_EMIT changed();
}

QLinearGradient SweepHighlight::Band(const QSizeF& size) const
{
    const double angle = qDegreesToRadians(rotation);
    const QPointF direction(std::sin(angle), -std::cos(angle));
    const double length = std::abs(direction.x()) * size.width() + std::abs(direction.y()) * size.height();
    const QPointF reach = direction * length * width;
    // A 200 by 100 plate at 90 degrees and width 0.25 has a reach of 50, so the middle runs from x
    // -50 to 250.
    const QPointF middle = QRectF({}, size).center() + (direction * length + 2 * reach) * (location - 0.5);

    QLinearGradient band(middle - reach, middle + reach);
    const QColor light = Theme::alpha(Qt::white, brightness * highlight);
    const QColor none = Theme::alpha(Qt::white, 0);
    band.setStops({{0, none}, {softness / 2, light}, {1 - softness / 2, light}, {1, none}});
    return band;
}

void SweepBand::componentComplete()
{
    Painted::componentComplete();
    if (effect)
        connect(effect, &SweepHighlight::changed, this, &SweepBand::Refresh);
}

QImage SweepBand::Render()
{
    if (!effect)
        return {};
    return Paint({}, [this](QPainter& painter) {
        painter.setBrush(effect->Band(size()));
        painter.drawRoundedRect(boundingRect(), radius, radius);
    });
}

} // namespace ostrel::games
