#include "ui/choices/Slider.h"

#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

/// Presses of an arrow key from end to end, unless the step is larger.
constexpr double KeyPresses = 20;

} // namespace

double Slider::Allowed(double wanted) const
{
    if (!(wanted > minimum) || maximum < minimum)
        return minimum;
    if (step > 0 && wanted < maximum)
        wanted = minimum + std::round((wanted - minimum) / step) * step;
    return std::min(wanted, maximum);
}

void Slider::SetValue(double newValue)
{
    // A template may give the value before the bounds.
    const double allowed = isComponentComplete() ? Allowed(newValue) : newValue;
    if (std::exchange(value, allowed) == allowed)
        return;
    Q_EMIT shownChanged();
    ValueChanged.Dispatch(value);
}

double Slider::Share() const
{
    return maximum > minimum ? std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0) : 0;
}

void Slider::Refresh()
{
    Control::Refresh();
    SetValue(value);
    Q_EMIT shownChanged();
}

void Slider::componentComplete()
{
    Control::componentComplete();
    Refresh();
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    Control::mousePressEvent(event);
    // Or a scroll area around it would take the drag away.
    setKeepMouseGrab(IsPressed());
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    const double track = width() - 2 * inset;
    if (IsPressed() && track > 0)
        SetValue(std::lerp(minimum, maximum, (event->position().x() - inset) / track));
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(TakesInput() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right));
    if (event->isAccepted())
        SetValue(value + std::max(step, (maximum - minimum) / KeyPresses) * (event->key() == Qt::Key_Left ? -1 : 1));
}

ProgressBar::ProgressBar(QQuickItem* parent)
    : Slider(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setActiveFocusOnTab(false);
}

} // namespace ostrel
