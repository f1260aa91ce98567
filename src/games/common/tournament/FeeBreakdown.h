#pragma once

#include <QString>
#include <optional>

namespace ostrel {
class MVK_ILocalizationService;
struct MVK_WalletResponseVo;
} // namespace ostrel

namespace ostrel::games {

/// What an entry fee takes from each balance.
struct FeeBreakdown {
    double fromMain = 0;
    double fromWin = 0;
    double fromBonus = 0;

    /// The bonus pays up to its percentage of the fee, then the main balance, then the winnings. None when they fall
    /// short.
    static std::optional<FeeBreakdown> Of(double fee, const MVK_WalletResponseVo& wallet, double bonusPercentage);

    /// The heading, and the three amounts on a line below it, as markup.
    QString Text(const MVK_ILocalizationService& texts, const QString& headingKey) const;
};

} // namespace ostrel::games
