#include "games/tresko/bets/TRO_CountUp.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::tresko {

namespace {

/// More would lay the coloured text out again on nearly every frame, faster than anyone reads it.
constexpr double StepsPerSecond = 15;

} // namespace

double CountStep(double value, double from, double to, double time)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(time * StepsPerSecond)));
    if (to == from)
        return to;
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return from + (to - from) * std::floor(share * steps) / steps;
}

Tween CountUp(Owner* owner, float from, float to, const QString& color, double time, double delay,
              std::function<void(const QString&)> show)
{
    // Equal texts are not laid out again, so only each step's first frame costs. The start amount is on show
    // already: the count's colour comes with its first step, out of the frame that set the count off.
    return Tween::Number(owner, from, to, time,
                         [show, color, from, to, time](double value) {
                             const double step = CountStep(value, from, to, time);
                             if (step != from)
                                 show(Format("<color={0}>{1}</color>", color, ToCurrency(step)));
                         })
        .SetDelay(delay)
        .OnComplete([show, to] { show(ToCurrency(to)); });
}

} // namespace ostrel::tresko
