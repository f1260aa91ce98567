#pragma once

#include "platform/routines/Routine.h"
#include "platform/tween/Ease.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <memory>

class QObject;
class QQuickItem;

namespace ostrel {

class Owner;

namespace tween {
class Timeline;
}

/// A weak handle of an animation. The animation plays by itself, eased out-quad unless told
/// otherwise, and reads its start value when it begins. It ends without completing when its owner or its target
/// dies. Every call on the handle of one that has ended, or on an empty handle, is harmless.
///
///     Tween::Scale(this, card, 1, 0.5).SetEase(Ease::OutBack).OnComplete([this] { Deal(); });
///     co_await Tween::Sequence(this).Append(Tween::Move(this, pawn, cell, 0.15)).Join(Tween::Fade(this, mark, 0, 1));
///
/// Positions and angles are those of `Transform`; durations are seconds.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    static Tween Move(Owner* owner, QQuickItem* item, QPointF worldPosition, double duration);
    static Tween MoveLocal(Owner* owner, QQuickItem* item, QPointF position, double duration);
    static Tween MoveLocalX(Owner* owner, QQuickItem* item, double x, double duration);
    static Tween MoveLocalY(Owner* owner, QQuickItem* item, double y, double duration);
    static Tween MoveAnchored(Owner* owner, QQuickItem* item, QPointF position, double duration);
    static Tween MoveAnchoredX(Owner* owner, QQuickItem* item, double x, double duration);
    static Tween MoveAnchoredY(Owner* owner, QQuickItem* item, double y, double duration);
    /// Moves in `jumps` arcs of this height.
    static Tween Jump(Owner* owner, QQuickItem* item, QPointF worldPosition, double height, int jumps, double duration);
    static Tween JumpLocal(Owner* owner, QQuickItem* item, QPointF position, double height, int jumps, double duration);

    static Tween Scale(Owner* owner, QQuickItem* item, double scale, double duration);
    static Tween Scale(Owner* owner, QQuickItem* item, QPointF scale, double duration);
    static Tween Size(Owner* owner, QQuickItem* item, QSizeF size, double duration);
    /// Both take the shorter way round.
    static Tween Rotate(Owner* owner, QQuickItem* item, double degrees, double duration);
    static Tween RotateWorld(Owner* owner, QQuickItem* item, double degrees, double duration);
    /// Turns by exactly this much, also beyond a full circle.
    static Tween RotateBy(Owner* owner, QQuickItem* item, double degrees, double duration);
    /// Turns about the item's vertical axis; 90 is edge-on.
    static Tween Flip(Owner* owner, QQuickItem* item, double degrees, double duration);

    /// Changes the opacity.
    static Tween Fade(Owner* owner, QQuickItem* item, double opacity, double duration);
    static Tween Color(Owner* owner, QQuickItem* item, QColor color, double duration, const char* property = "color");
    /// Changes a picture's `fillAmount`.
    static Tween Fill(Owner* owner, QQuickItem* item, double amount, double duration);
    /// Changes any numeric property.
    static Tween Property(Owner* owner, QObject* object, const char* property, double value, double duration);
    static Tween Number(Owner* owner, double from, double to, double duration, std::function<void(double)> apply);

    /// Adds `amount` to the scale and swings back to where it began. `vibrato` is the number of swings a second, and
    /// `elasticity`, from 0 to 1, how far they go below the start.
    static Tween PunchScale(Owner* owner, QQuickItem* item, double amount, double duration, int vibrato = 10,
                            double elasticity = 1);
    /// Throws the item to and fro, `vibrato` times a second, each time up to `randomness` degrees off the straight
    /// line.
    static Tween Shake(Owner* owner, QQuickItem* item, double duration, double strength, int vibrato = 10,
                       double randomness = 90, bool fadesOut = true);

    /// A tween made of others. A step is played by its sequence and no longer by itself; one whose target has died
    /// is passed over.
    static Tween Sequence(Owner* owner);
    /// After everything so far.
    Tween Append(Tween step) const;
    /// Together with what was appended last.
    Tween Join(Tween step) const;
    Tween Insert(double time, Tween step) const;
    Tween AppendInterval(double seconds) const;
    /// Also called when the sequence passes it backwards.
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(double time, Callback callback) const;

    /// A sequence has no easing of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(double seconds) const;
    static constexpr int Forever = -1;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// 2 plays twice as fast.
    Tween SetSpeed(double factor) const;
    /// Rounds positions to whole units.
    Tween SetSnapping(bool snaps = true) const;
    /// With false the tween outlives its end, so that it can be played backwards or again.
    Tween SetAutoKill(bool kills) const;

    /// After the delay, before the start value is read.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Playing backwards has reached the start.
    Tween OnRewind(Callback callback) const;
    /// After `Kill` and after completion, but not when the owner or the target has died.
    Tween OnKill(Callback callback) const;

    void Pause() const;
    /// Goes on in the direction that it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Jumps to the end, with every callback on the way. An endless tween has no end and is left as it is.
    void Complete() const;
    void Kill(bool complete = false) const;
    /// Kills every tween of this target, steps of sequences too.
    static void KillAll(const QObject* target, bool complete = false);

    /// Not killed yet.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    /// Stands at its end, which only one that is not killed there can.
    bool IsComplete() const;
    /// With the delay, the loops and the speed.
    double Duration() const;

private:
    explicit Tween(std::weak_ptr<tween::Timeline> timeline);
    static Tween Start(Owner* owner, std::shared_ptr<tween::Timeline> timeline);
    /// Nothing when the tween has ended.
    std::shared_ptr<tween::Timeline> Lock() const;
    Tween Change(const std::function<void(tween::Timeline&)>& change) const;
    friend struct TweenFactory;
    friend class TweenWait;

    std::weak_ptr<tween::Timeline> timeline;
};

/// Lets a routine co_await a tween, until it has reached the end that it is heading for or is killed. Stopping the
/// routine kills the tween. Give a tween its callbacks before the co_await expression: within one, GCC 12 destroys
/// the captures of a lambda twice.
class TweenWait : public Wait {
public:
    explicit TweenWait(Tween tween);
    TweenWait(const TweenWait&) = delete;
    ~TweenWait() override;
    bool IsOver() override { return await_ready(); }
    bool await_ready() const;

private:
    Tween tween;
};

inline TweenWait operator co_await(const Tween& tween)
{
    return TweenWait(tween);
}

} // namespace ostrel
