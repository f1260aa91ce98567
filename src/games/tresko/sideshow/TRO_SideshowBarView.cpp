#include "games/tresko/sideshow/TRO_SideshowBarView.h"

#include "games/tresko/seats/TRO_SeatTexts.h"
#include "games/tresko/sideshow/TRO_SideshowGeometry.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/text/Texts.h"

#include <QQmlEngine>

#include <cmath>

namespace ostrel::tresko {

namespace {

/// How far beside the bar the tag may go to leave the two seats' names in sight.
constexpr double MostTagOffset = 240;
constexpr double TagStep = 20;
/// The tag's edges and the gap between its lines, and the line of the time left before it is written.
constexpr QSizeF TagMargin(130, 70);
constexpr double TimerHeight = 40;
/// A part of the pair's faces, or of the tag off the screen, counts as much as this much more of anything else.
constexpr double PairWeight = 100;

} // namespace

QString TRO_SideshowBarView::Text(const QString& key) const
{
    return Texts::Of(*qmlEngine(this)).Get(key);
}

void TRO_SideshowBarView::Show(QPointF start, QPointF receive, SideshowState newState, bool grows,
                               const Clearance& keepClear)
{
    static const QString keys[] = {"TRO_Gameplay_001", "TRO_Gameplay_002", "TRO_Gameplay_003"};
    if (newState == SideshowState::NONE)
        return;
    state = newState;
    Q_EMIT stateChanged();
    setVisible(true);
    sideshowText->SetText(Format("{0}\n<size=48>{1}", Markup::Escape(Text("TRO_GameplayButtons_002")),
                                 Markup::Escape(Text(keys[static_cast<int>(state)]))));

    const SideshowBar bar = SideshowBarBetween(start, receive);
    Transform::SetWorldPosition(sideshowImage, bar.position);
    Transform::SetWorldRotation(sideshowImage, bar.angle);
    growTween.Kill(true);
    if (grows) {
        sideshowImage->setWidth(0);
        growTween = Tween::Property(this, sideshowImage, "width", bar.width, 1);
    } else {
        sideshowImage->setWidth(bar.width);
    }
    PlaceTag(start, receive, keepClear);
}

void TRO_SideshowBarView::PlaceTag(QPointF start, QPointF receive, const Clearance& keepClear)
{
    Transform::SetWorldPosition(sideshowTextRect, TagPosition(start, receive, keepClear));
}

QPointF TRO_SideshowBarView::TagPosition(QPointF start, QPointF receive, const Clearance& keepClear) const
{
    const QPointF middle = (start + receive) / 2;
    if (keepClear.pair.isEmpty() && keepClear.others.isEmpty())
        return middle;
    // From the texts, as the tag's own layout follows them only later; with room for the time left beneath.
    const double scale = Transform::WorldBounds(sideshowText).width() / std::max(1.0, sideshowText->width());
    const QSizeF size(
        (std::max(sideshowText->PreferredWidth(), timerText->PreferredWidth()) + TagMargin.width()) * scale,
        (sideshowText->PreferredHeight() + std::max(timerText->PreferredHeight(), TimerHeight) + TagMargin.height())
            * scale);
    const QPointF along = receive - start;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return middle;
    const QPointF across(-along.y() / length, along.x() / length);
    // What lies off the screen is lost as much as what covers the pair's faces.
    const QRectF screen = Transform::WorldBounds(this);
    const auto areaOf = [](const QRectF& rect) { return rect.isValid() ? rect.width() * rect.height() : 0.0; };
    const auto covered = [&](QPointF centre) {
        const QRectF bounds(centre - QPointF(size.width(), size.height()) / 2, size);
        double area = (areaOf(bounds) - areaOf(bounds.intersected(screen))) * PairWeight;
        for (const QRectF& kept : keepClear.pair)
            area += areaOf(kept.intersected(bounds)) * PairWeight;
        for (const QRectF& kept : keepClear.others)
            area += areaOf(kept.intersected(bounds));
        return area;
    };
    // The nearest place to the middle that covers none of them, or else the one that costs least.
    QPointF best = middle;
    double least = covered(middle);
    for (double offset = TagStep; offset <= MostTagOffset && least > 0; offset += TagStep) {
        for (const double share : {0.5, 0.4, 0.6, 0.3, 0.7})
            for (const double side : {1.0, -1.0}) {
                const QPointF centre = start + along * share + across * offset * side;
                if (const double area = covered(centre); area < least) {
                    least = area;
                    best = centre;
                }
            }
    }
    if (least <= 0)
        return best;
    // Beside the bar everything is taken: the free place nearest its middle, if one is near enough to read as the
    // bar's.
    double nearest = 2 * MostTagOffset;
    for (double x = screen.left() + size.width() / 2; x <= screen.right() - size.width() / 2; x += TagStep)
        for (double y = screen.top() + size.height() / 2; y <= screen.bottom() - size.height() / 2; y += TagStep) {
            const QPointF centre(x, y);
            const double distance = std::hypot(x - middle.x(), y - middle.y());
            if (distance < nearest && covered(centre) <= 0) {
                nearest = distance;
                best = centre;
            }
        }
    return best;
}

void TRO_SideshowBarView::SetTimer(double secondsLeft)
{
    timerText->SetPlainText(secondsLeft > 0 ? Format("{0} {1}", SecondsShown(secondsLeft), Text("TRO_Gameplay_004"))
                                            : QString());
}

void TRO_SideshowBarView::Reset()
{
    growTween.Kill(true);
    sideshowText->SetPlainText({});
    timerText->SetPlainText({});
    setVisible(false);
}

} // namespace ostrel::tresko
