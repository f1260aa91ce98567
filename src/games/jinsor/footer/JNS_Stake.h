#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel::jinsor {

struct JNS_ConfigResponseVo;

/// What a stake may be. The configuration replaces each limit that it sets above 0.
struct JNS_BetLimits {
    double MIN_AMOUNT = 1;
    double MAX_AMOUNT = 1000;
    double OFFSET_AMOUNT = 1;

    void Apply(const JNS_ConfigResponseVo& config);
};

/// The arithmetic of the stake, kept in hundredths as it is sent.
namespace JNS_Stake {

double ToHundredths(double amount);
/// A stake as it is shown and sent: "1,250", or "10.40" when it has a fraction.
QString Text(double amount);
/// The field's text when editing ends, within 0 and the largest stake.
double Typed(const QString& fieldText, double maxAmount);
/// A chip adds its amount to what the field shows.
double AddChip(const QString& fieldText, const QString& chip, double maxAmount);
/// The chips' amounts; none when the configuration has no list.
QStringList Chips(const std::optional<QString>& betAmounts);
/// One step of holding plus or minus, or nothing once the hold has to end.
std::optional<double> Plus(double amount, const JNS_BetLimits& limits);
std::optional<double> Minus(double amount, const JNS_BetLimits& limits);

} // namespace JNS_Stake

} // namespace ostrel::jinsor
