#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace ostrel::tresko {

/// An amount that counts from `from` to `to` in `color`, handing each step's text to `show`, and ends plain.
Tween CountUp(Owner* owner, float from, float to, const QString& color, double time, double delay,
              std::function<void(const QString&)> show);

/// The amount a count of `time` seconds shows when it has reached `value`: it moves in a few steps a second.
double CountStep(double value, double from, double to, double time);

} // namespace ostrel::tresko
