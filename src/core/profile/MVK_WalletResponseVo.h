#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

/// The three balances, as decimal texts.
struct MVK_WalletResponseVo {
    QString main = "0";
    QString win = "0";
    QString bonus = "0";

    double Main() const;
    double Win() const;
    double Bonus() const;
    double Total() const { return Main() + Win() + Bonus(); }

    /// Whether the main and win balances together pay the amount. The bonus does not count.
    bool CanJoinTable(double minJoinAmount) const;
    /// What is missing to pay the amount, rounded up to a whole number.
    int GetRemainingAmount(double minJoinAmount) const;

    void Fields(JsonFields& f);

private:
    qint64 MissingHundredths(double amount) const;
};

} // namespace ostrel
