#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/Control.h"

namespace ostrel {

/// A value between two bounds, set by dragging or with the arrow keys.
class Slider : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    CONTROL_PROPERTY(double, minimum, Minimum, 0)
    CONTROL_PROPERTY(double, maximum, Maximum, 1)
    /// The value is the minimum plus a whole number of these, or the maximum. 0 for any value.
    CONTROL_PROPERTY(double, step, Step, 0)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY shownChanged)
    /// How far along the value lies, 0 to 1.
    Q_PROPERTY(double share READ Share NOTIFY shownChanged)
    /// The part at each end of the item that the knob's centre does not reach.
    Q_PROPERTY(double inset MEMBER inset NOTIFY insetChanged)

public:
    /// The value has changed: by the player, by `SetValue`, or because a bound has passed it.
    Signal<double> ValueChanged;

    using Control::Control;

    double Value() const { return value; }
    void SetValue(double newValue);
    double Share() const;

Q_SIGNALS:
    void shownChanged();
    void insetChanged();

protected:
    void Refresh() override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double Allowed(double wanted) const;

    double value = 0;
    double inset = 0;
};

/// A slider that only shows.
class ProgressBar : public Slider {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarBase)

public:
    explicit ProgressBar(QQuickItem* parent = nullptr);
};

} // namespace ostrel
