#pragma once

#include "ui/base/Painted.h"

#include <QQuaternion>

namespace ostrel::games {

/// A die, drawn as a cube with round edges so that it can really tumble.
class Die : public Painted {
    Q_OBJECT
    QML_ELEMENT
    /// The face that is up. Without one, 0, the die stands on a corner.
    CONTROL_PROPERTY(int, value, Value, 0)
    /// How much of a roll is still to go, from 1 down to 0.
    CONTROL_PROPERTY(double, tumble, Tumble, 0)

public:
    using Painted::Painted;

    static bool IsFace(int number) { return number >= 1 && number <= 6; }

protected:
    QImage Render() override;
    double Bleed() const override;

private:
    QQuaternion Pose() const;
};

} // namespace ostrel::games
