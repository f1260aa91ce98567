#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace ostrel::tresko {

/// An amount that counts from `from` to `to` in `color`, handing each step's text to `show`, and ends plain.
Tween CountUp(Owner* owner, float from, float to, const QString& color, double time, double delay,
              std::function<void(const QString&)> show);

} // namespace ostrel::tresko
