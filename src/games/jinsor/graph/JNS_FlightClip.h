#pragma once

#include <QQuickItem>
#include <QtQmlIntegration>

namespace ostrel::jinsor {

/// The airplane, which flies its curve as a clip of one second: a progress from 0 to 1 that can be set, plays at a
/// speed, and stops playing when it reaches the end. The graph places it, and its fill, where the progress stands.
class JNS_FlightClip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)

public:
    static constexpr double Length = 1;

    using QQuickItem::QQuickItem;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    double Time() const { return time; }
    /// Clamped to the clip.
    void SetTime(double seconds);
    double Speed() const { return speed; }
    void SetSpeed(double factor) { speed = factor; }

    /// Moves on by a frame; gives whether the progress changed, so that it is drawn again.
    bool Advance(double deltaTime);
    double Progress() const { return time / Length; }

Q_SIGNALS:
    void progressChanged();

private:
    double time = 0;
    double speed = 1;
    bool playing = false;
};

} // namespace ostrel::jinsor
