/*
 * Splits an entry fee over three balances and renders the split as text. The bonus and main parts
 * are capped at what they hold, so the remainder lands on the winnings and is the one part to
 * check.
 */
#include "games/common/tournament/FeeBreakdown.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/profile/MVK_WalletResponseVo.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::games {

std::optional<FeeBreakdown> FeeBreakdown::Of(double fee, const MVK_WalletResponseVo& wallet, double bonusPercentage)
{
    // A fee of 100 at 10 percent takes 10 from a bonus of 30, but only 4 from a bonus of 4.
    const double fromBonus = std::min(wallet.Bonus(), bonusPercentage * fee / 100);
    const double fromMain = std::min(wallet.Main(), fee - fromBonus);
    const double fromWin = fee - fromBonus - fromMain;
    // Hundredths absorb rounding: 0.8 - 0.1 is slightly above 0.7 in doubles. Negative winnings
    // count as zero, so a fee already covered still passes.
    if (ToHundredths(fromWin) > std::max<qint64>(ToHundredths(wallet.Win()), 0))
        return std::nullopt;
    return FeeBreakdown{fromMain, fromWin, fromBonus};
}

QString FeeBreakdown::Text(const MVK_ILocalizationService& texts, const QString& headingKey) const
{
    const auto part = [&](const QString& key, double amount) {
        return texts.GetText(key) + " " + texts.GetText("Symbol_009") + " " + texts.LocalizeNumber(ToCurrency(amount));
    };
    return Format("{0}\n{1} {2} {3}", texts.GetText(headingKey), part("Wallet_002", fromMain),
                  part("Wallet_004", fromWin), part("Wallet_006", fromBonus));
}

} // namespace ostrel::games
