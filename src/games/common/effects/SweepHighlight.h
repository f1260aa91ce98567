#pragma once

#include "platform/signals/Owner.h"
#include "platform/tween/Tween.h"
#include "ui/base/Painted.h"

#include <QLinearGradient>

namespace ostrel::games {

/// A band of light that sweeps over a rounded plate. A `SweepBand` draws it.
class SweepHighlight : public QObject, public Owner {
    Q_OBJECT
    QML_NAMED_ELEMENT(SweepHighlightBase)
    // All but the rotation count from 0 to 1, and are held to that range.
    CONTROL_PROPERTY(double, location, Location, 0)
    CONTROL_PROPERTY(double, width, Width, 0.25)
    CONTROL_PROPERTY(double, softness, Softness, 1)
    CONTROL_PROPERTY(double, brightness, Brightness, 1)
    CONTROL_PROPERTY(double, highlight, Highlight, 1)
    /// In degrees: 0 sweeps from the bottom to the top, 90 from left to right.
    CONTROL_PROPERTY(double, rotation, Rotation, 0)

public:
    using QObject::QObject;

    /// Starts anew when it is playing.
    void Play(double seconds);
    /// The light on a plate of this size. At either end of its way, the band lies outside it.
    QLinearGradient Band(const QSizeF& size) const;

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    Tween sweep;
};

class SweepBand : public Painted {
    Q_OBJECT
    QML_ELEMENT
    CONTROL_PROPERTY(ostrel::games::SweepHighlight*, effect, Effect, nullptr)
    CONTROL_PROPERTY(double, radius, Radius, 0)

public:
    using Painted::Painted;

protected:
    void componentComplete() override;
    QImage Render() override;
};

} // namespace ostrel::games
