/*
 * Builds the concrete kinds of tween on top of ValueTimeline. A factory passes the timeline a
 * starter, a closure that reads the target's current value when the timeline calls it and returns
 * a second closure, which writes a value for the progress it is given. Start values therefore
 * belong to the moment a tween begins, not to the moment it is created. Most kinds differ only in
 * the getter and setter they give to a few shared helpers; punches and shakes also prepare a list
 * of offsets in advance.
 */
#include "platform/scene/Transform.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

#include <QQmlProperty>
#include <QRandomGenerator>
#include <QVector4D>
#include <QtMath>

namespace ostrel {

using tween::ValueTimeline;
using Progress = ValueTimeline::Progress;

struct TweenFactory {
    /// A missing target gives an empty handle, as a target that has died does.
    static Tween Make(Owner* owner, QObject* target, double duration, ValueTimeline::Starter start)
    {
        if (!target)
            return {};
        return Tween::Start(owner, std::make_shared<ValueTimeline>(target, duration, std::move(start)));
    }
};

namespace {

/// One of the kinds of position.
struct Space {
    // Both pointers must speak of the same coordinates: what `get` returns is mixed and handed
    // straight back to `set`, so a mismatched pair would make the item leap on the first frame.
    QPointF (*get)(const QQuickItem*);
    void (*set)(QQuickItem*, QPointF);
};
constexpr Space WorldSpace{Transform::WorldPosition, Transform::SetWorldPosition};
constexpr Space LocalSpace{Transform::LocalPosition, Transform::SetLocalPosition};
constexpr Space AnchoredSpace{Transform::AnchoredPosition, Transform::SetAnchoredPosition};

template <typename T>
T Mix(T from, T to, double progress)
{
    // Returns `to` itself at the end, because the sum can miss it through rounding: from 1e16 to 1
    // it would give 0. Progress outside 0 to 1 is not clamped and goes past the ends.
    return progress == 1 ? to : from + (to - from) * progress;
}

QPointF Snapped(QPointF position, Progress progress)
{
    // Rounds each coordinate to the nearest whole number, so (10.6, 3.2) becomes (11, 3).
    return progress.snaps ? QPointF(position.toPoint()) : position;
}

/// Goes from what `get(target)` gives at the start to `to`, through `set(target, value)`.
template <typename Target, typename T>
Tween Towards(Owner* owner, Target* target, T to, double duration, auto get, auto set)
{
    return TweenFactory::Make(owner, target, duration, [=] {
        // `T(...)` converts the value read to the type of `to`, so that Mix gets two of one type.
        // The closures copy the target's pointer and do not own the target.
        return [=, from = T(get(target))](Progress progress) { set(target, Mix(from, to, progress.eased)); };
    });
}

Tween MoveIn(Space space, Owner* owner, QQuickItem* item, QPointF to, double duration, double height = 0, int jumps = 0)
{
    return TweenFactory::Make(owner, item, duration, [=] {
        return [=, from = space.get(item)](Progress progress) {
            // The part of the current hop already done, from 0 up to 1. With two jumps, linear
            // progress 0.25 gives 0.5, the top of the first. With no jumps it stays 0, which is
            // how plain moves share this code.
            const double arc = std::fmod(progress.linear * jumps, 1);
            // A parabola that is 0 at both ends of a hop and reaches `height` in the middle: for a
            // height of 100, a quarter of the way gives 75 and half gives 100.
            const QPointF lift(0, 4 * height * arc * (1 - arc));
            space.set(item, Snapped(Mix(from, to, progress.eased) + lift, progress));
        };
    });
}

/// Leaves the other axis to whoever else moves it.
Tween MoveAlong(Space space, qreal& (QPointF::*axis)(), Owner* owner, QQuickItem* item, double to, double duration)
{
    return TweenFactory::Make(owner, item, duration, [=] {
        // `axis` is QPointF::rx or QPointF::ry, which return a reference, so one pointer serves
        // for reading here and for assigning below. The capture copies the number before the
        // temporary point is gone.
        return [=, from = (space.get(item).*axis)()](Progress progress) {
            // Read again on each call instead of kept from the start, so that an X and a Y tween
            // can run on one item together without undoing each other.
            QPointF position = space.get(item);
            (position.*axis)() = Mix(from, to, progress.eased);
            space.set(item, Snapped(position, progress));
        };
    });
}

Tween TurnShortWay(Owner* owner, QQuickItem* item, double to, double duration, auto get, auto set)
{
    // Shifts the start by whole turns until it lies within 180 degrees of `to`. From 350 to 10,
    // the remainder of 340 is -20, so the turn starts at -10, which looks the same as 350, and
    // passes through 0.
    const auto nearestStart = [=](QQuickItem* turned) { return to + std::remainder(get(turned) - to, 360); };
    return Towards(owner, item, to, duration, nearestStart, set);
}

/// The offsets that a punch or a shake passes through at even intervals; the first and the last are zero.
QList<QPointF> Swings(double duration, int vibrato, const std::function<QPointF(int swing, double decay)>& offset)
{
    // At least two intervals, so that even a very short or slow swing has one point between the
    // two zeros.
    const int count = std::max(2, static_cast<int>(vibrato * duration));
    // The points start out as (0, 0) and the loop leaves the first and last alone. With a count of
    // 4 it fills points 1 to 3, with decays of 1, 0.75 and 0.5.
    QList<QPointF> swings(count + 1);
    for (int swing = 0; swing < count - 1; ++swing)
        swings[swing + 1] = offset(swing, 1 - static_cast<double>(swing) / count);
    return swings;
}

QPointF SwingAt(const QList<QPointF>& swings, double progress)
{
    const double place = progress * static_cast<double>(swings.size() - 1);
    // At progress 1 `place` is the last index, and without the limit `index + 1` would run past
    // the list. With five points it is held at 3, and the fraction of 1 then gives the last point
    // exactly.
    const int index = std::min(static_cast<int>(place), static_cast<int>(swings.size()) - 2);
    // The sine leaves each point quickly and slows down towards the next.
    return Mix(swings[index], swings[index + 1], std::sin((place - index) * M_PI_2));
}

QVector4D Channels(QColor color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QColor FromChannels(QVector4D channels)
{
    // Eased progress beyond 0 to 1 can push a channel out of the range a colour accepts.
    const auto channel = [&](int index) { return std::clamp(channels[index], 0.0F, 1.0F); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

QQmlProperty RequireProperty(QObject* object, const char* name)
{
    QQmlProperty property(object, QString::fromLatin1(name));
    // A null object passes, so that the caller still gets the empty handle from Make. A name that
    // cannot be written throws when the tween is created, not later in a frame.
    if (object && !property.isWritable())
        throw std::invalid_argument(std::string(object->metaObject()->className()) + " cannot animate " + name);
    return property;
}

} // namespace

Tween Tween::Move(Owner* owner, QQuickItem* item, QPointF worldPosition, double duration)
{
    return MoveIn(WorldSpace, owner, item, worldPosition, duration);
}

Tween Tween::MoveLocal(Owner* owner, QQuickItem* item, QPointF position, double duration)
{
    return MoveIn(LocalSpace, owner, item, position, duration);
}

Tween Tween::MoveLocalX(Owner* owner, QQuickItem* item, double x, double duration)
{
    return MoveAlong(LocalSpace, &QPointF::rx, owner, item, x, duration);
}

Tween Tween::MoveLocalY(Owner* owner, QQuickItem* item, double y, double duration)
{
    return MoveAlong(LocalSpace, &QPointF::ry, owner, item, y, duration);
}

Tween Tween::MoveAnchored(Owner* owner, QQuickItem* item, QPointF position, double duration)
{
    return MoveIn(AnchoredSpace, owner, item, position, duration);
}

Tween Tween::MoveAnchoredX(Owner* owner, QQuickItem* item, double x, double duration)
{
    return MoveAlong(AnchoredSpace, &QPointF::rx, owner, item, x, duration);
}

Tween Tween::MoveAnchoredY(Owner* owner, QQuickItem* item, double y, double duration)
{
    return MoveAlong(AnchoredSpace, &QPointF::ry, owner, item, y, duration);
}

Tween Tween::Jump(Owner* owner, QQuickItem* item, QPointF worldPosition, double height, int jumps, double duration)
{
    // The arc follows linear progress, so a linear ease keeps the travel in step with it. Another
    // ease set later would change the travel only.
    return MoveIn(WorldSpace, owner, item, worldPosition, duration, height, jumps).SetEase(Ease::Linear);
}

Tween Tween::JumpLocal(Owner* owner, QQuickItem* item, QPointF position, double height, int jumps, double duration)
{
    return MoveIn(LocalSpace, owner, item, position, duration, height, jumps).SetEase(Ease::Linear);
}

Tween Tween::Scale(Owner* owner, QQuickItem* item, double scale, double duration)
{
    return Scale(owner, item, QPointF(scale, scale), duration);
}

Tween Tween::Scale(Owner* owner, QQuickItem* item, QPointF scale, double duration)
{
    // SetScale is overloaded, and an `auto` parameter cannot choose between overloads, so the one
    // taking a point is picked here.
    return Towards(owner, item, scale, duration, Transform::Scale,
                   qOverload<QQuickItem*, QPointF>(Transform::SetScale));
}

Tween Tween::Size(Owner* owner, QQuickItem* item, QSizeF size, double duration)
{
    return Towards(owner, item, size, duration, std::mem_fn(&QQuickItem::size), Transform::SetSize);
}

Tween Tween::Rotate(Owner* owner, QQuickItem* item, double degrees, double duration)
{
    return TurnShortWay(owner, item, degrees, duration, Transform::Rotation, Transform::SetRotation);
}

Tween Tween::RotateWorld(Owner* owner, QQuickItem* item, double degrees, double duration)
{
    return TurnShortWay(owner, item, degrees, duration, Transform::WorldRotation, Transform::SetWorldRotation);
}

Tween Tween::RotateBy(Owner* owner, QQuickItem* item, double degrees, double duration)
{
    return TweenFactory::Make(owner, item, duration, [=] {
        // Adds to the angle found at the start and looks for no shorter way, so 720 degrees makes
        // two full turns.
        return [=, from = Transform::Rotation(item)](Progress progress) {
            Transform::SetRotation(item, from + degrees * progress.eased);
        };
    });
}

Tween Tween::Flip(Owner* owner, QQuickItem* item, double degrees, double duration)
{
    // The first component eases to 0 along with the turn of the second to `degrees`.
    return Towards(owner, item, QPointF(0, degrees), duration, Transform::Flip, Transform::SetFlip);
}

Tween Tween::Fade(Owner* owner, QQuickItem* item, double opacity, double duration)
{
    return Towards(owner, item, opacity, duration, std::mem_fn(&QQuickItem::opacity),
                   std::mem_fn(&QQuickItem::setOpacity));
}

Tween Tween::Color(Owner* owner, QQuickItem* item, QColor color, double duration, const char* property)
{
    // Looked up once and copied into both closures, which is why they ignore the object passed to
    // them.
    const QQmlProperty animated = RequireProperty(item, property);
    const auto get = [=](QObject*) { return Channels(animated.read().value<QColor>()); };
    const auto set = [=](QObject*, QVector4D channels) { animated.write(FromChannels(channels)); };
    return Towards(owner, item, Channels(color), duration, get, set);
}

Tween Tween::Fill(Owner* owner, QQuickItem* item, double amount, double duration)
{
    return Property(owner, item, "fillAmount", amount, duration);
}

Tween Tween::Property(Owner* owner, QObject* object, const char* property, double value, double duration)
{
    const QQmlProperty animated = RequireProperty(object, property);
    const auto get = [=](QObject*) { return animated.read().toDouble(); };
    const auto set = [=](QObject*, double number) { animated.write(number); };
    return Towards(owner, object, value, duration, get, set);
}

Tween Tween::Number(Owner* owner, double from, double to, double duration, std::function<void(double)> apply)
{
    const auto write = [=](Progress progress) { apply(Mix(from, to, progress.eased)); };
    // There is no target, so this goes past Make, which would return an empty handle. The start
    // value is given too, so the starter has nothing to read.
    return Start(owner, std::make_shared<ValueTimeline>(nullptr, duration, [=] { return write; }));
}

Tween Tween::PunchScale(Owner* owner, QQuickItem* item, double amount, double duration, int vibrato, double elasticity)
{
    const QList<QPointF> swings = Swings(duration, vibrato, [&](int swing, double decay) {
        // Even swings go out by the full amount, odd ones back past rest by the elastic share. An
        // amount of 0.5 over four intervals with elasticity 1 gives 0.5, -0.375 and 0.25; with
        // elasticity 0 the odd ones stop at rest.
        return QPointF(amount, amount) * decay * (swing % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0, 1.0));
    });
    return TweenFactory::Make(owner, item, duration, [=] {
        return [=, rest = Transform::Scale(item)](Progress progress) {
            Transform::SetScale(item, rest + SwingAt(swings, progress.linear));
        };
    });
}

Tween Tween::Shake(Owner* owner, QQuickItem* item, double duration, double strength, int vibrato, double randomness,
                   bool fadesOut)
{
    const QList<QPointF> swings = Swings(duration, vibrato, [&](int swing, double decay) {
        // A number from -1 up to 1 times `randomness`, in degrees. Successive swings point to
        // opposite sides, each off by its own stray angle.
        const double stray = (QRandomGenerator::global()->bounded(2.0) - 1) * randomness;
        const double angle = qDegreesToRadians(swing * 180 + stray);
        return QPointF(std::cos(angle), std::sin(angle)) * strength * (fadesOut ? decay : 1);
    });
    return TweenFactory::Make(owner, item, duration, [=] {
        return [=, rest = Transform::LocalPosition(item)](Progress progress) {
            // Snaps the offset and not the sum, so an item resting at a fractional position
            // returns exactly there. Linear progress is used, so an ease does not alter the shake.
            Transform::SetLocalPosition(item, rest + Snapped(SwingAt(swings, progress.linear), progress));
        };
    });
}

} // namespace ostrel
