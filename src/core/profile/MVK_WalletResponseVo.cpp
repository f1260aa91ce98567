/*
 * Turns the balance texts into numbers and works out whether a fee can be paid and how much is
 * missing. Both answers come from one difference in whole hundredths, so they cannot contradict
 * each other.
 */
#include "core/profile/MVK_WalletResponseVo.h"

#include "core/extensions/MVK_StringExtensions.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

double MVK_WalletResponseVo::Main() const
{
    return ToDouble(main);
}

double MVK_WalletResponseVo::Win() const
{
    return ToDouble(win);
}

double MVK_WalletResponseVo::Bonus() const
{
    return ToDouble(bonus);
}

bool MVK_WalletResponseVo::CanJoinTable(double minJoinAmount) const
{
    return MissingHundredths(minJoinAmount) <= 0;
}

int MVK_WalletResponseVo::GetRemainingAmount(double minJoinAmount) const
{
    using Limits = std::numeric_limits<int>;
    // Dividing by 100.0 keeps the fraction for rounding up: 1 missing hundredth gives 0.01 and so
    // 1. A surplus gives a negative or zero result, such as -150 hundredths to -1.
    const double missing = std::ceil(MissingHundredths(minJoinAmount) / 100.0);
    // Converting a double outside the range of int is undefined, so it is clamped first.
    return static_cast<int>(std::clamp<double>(missing, Limits::min(), Limits::max()));
}

qint64 MVK_WalletResponseVo::MissingHundredths(double amount) const
{
    // Both sides are rounded before they are compared. As doubles, 0.1 + 0.7 falls just short of
    // 0.8, and a fee of 0.8f lies just above it, so a direct comparison would refuse a player who
    // has enough.
    return ToHundredths(amount) - ToHundredths(Main() + Win());
}

void MVK_WalletResponseVo::Fields(JsonFields& f)
{
    f("main", main)("win", win)("bonus", bonus);
}

} // namespace ostrel
