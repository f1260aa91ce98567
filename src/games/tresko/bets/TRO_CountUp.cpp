#include "games/tresko/bets/TRO_CountUp.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "platform/text/Format.h"

namespace ostrel::tresko {

Tween CountUp(Owner* owner, float from, float to, const QString& color, double time, double delay,
              std::function<void(const QString&)> show)
{
    return Tween::Number(
               owner, from, to, time,
               [show, color](double value) { show(Format("<color={0}>{1}</color>", color, ToCurrency(value))); })
        .SetDelay(delay)
        .OnComplete([show, to] { show(ToCurrency(to)); });
}

} // namespace ostrel::tresko
