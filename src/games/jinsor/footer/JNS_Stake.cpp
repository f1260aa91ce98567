/*
 * Works out stakes from amounts, the field's text and the limits, without keeping any state. An
 * amount handed back is rounded to hundredths, after any clamping, and Plus and Minus give nothing
 * once a hold has to end.
 */
#include "games/jinsor/footer/JNS_Stake.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "games/jinsor/protocol/JNS_ConfigResponseVo.h"
#include "platform/text/Format.h"

#include <cmath>

namespace ostrel::jinsor {

void JNS_BetLimits::Apply(const JNS_ConfigResponseVo& config)
{
    if (config.minBetAmount > 0)
        MIN_AMOUNT = config.minBetAmount;
    if (config.maxBetAmount > 0)
        MAX_AMOUNT = config.maxBetAmount;
    if (config.deltaBetAmount > 0)
        OFFSET_AMOUNT = config.deltaBetAmount;
}

namespace JNS_Stake {

namespace {

double FieldAmount(const QString& fieldText)
{
    return fieldText.trimmed().isEmpty() ? 0 : ToFloat(fieldText);
}

} // namespace

double ToHundredths(double amount)
{
    return std::round(amount * 100) / 100;
}

QString Text(double amount)
{
    const double shown = ToHundredths(amount);
    // Tested after rounding, so 10.004 becomes 10 and is shown without decimals.
    return ToText(shown, shown == std::floor(shown) ? "N0" : "N2");
}

double Typed(const QString& fieldText, double maxAmount)
{
    return ToHundredths(std::clamp(FieldAmount(fieldText), 0.0, maxAmount));
}

double AddChip(const QString& fieldText, const QString& chip, double maxAmount)
{
    const double value = ToInt(QString(chip).remove("+ "));
    return ToHundredths(std::min(FieldAmount(fieldText) + value, maxAmount));
}

QStringList Chips(const std::optional<QString>& betAmounts)
{
    if (!betAmounts) {
        MVK_Debug::LogError("<JNS_FooterView/Start> The configuration has no 'betAmounts': no chips");
        return {};
    }
    // Empty entries are kept: "10,50,,100" gives four.
    return betAmounts->split(u',');
}

std::optional<double> Plus(double amount, const JNS_BetLimits& limits)
{
    if (amount >= limits.MAX_AMOUNT)
        return std::nullopt;
    // The last step is cut short: 999.7 with a step of 0.5 gives 1000, not 1000.2.
    return ToHundredths(std::min(amount + limits.OFFSET_AMOUNT, limits.MAX_AMOUNT));
}

std::optional<double> Minus(double amount, const JNS_BetLimits& limits)
{
    // A stake under the minimum ends the hold, but the step before may go there: with a minimum of
    // 1 and a step of 0.5, 1 gives 0.5, and 0.5 gives nothing.
    if (amount < limits.MIN_AMOUNT)
        return std::nullopt;
    return ToHundredths(std::max(amount - limits.OFFSET_AMOUNT, 0.0));
}

} // namespace JNS_Stake

} // namespace ostrel::jinsor
