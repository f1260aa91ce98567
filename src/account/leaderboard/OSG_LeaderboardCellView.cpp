/*
 * Converts a row of either leaderboard to a Standing and draws that in a cell. The cells and the
 * podium work from the converted value, so they need not know which leaderboard it came from.
 */
#include "account/leaderboard/OSG_LeaderboardCellView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"

namespace ostrel::account {

QString Standing::AmountText() const
{
    return ToCurrency(ToDouble(amount));
}

Standing StandingOf(const MVK_LeaderboardCellVo& row)
{
    // The braces fill Standing by position, so this order must follow the order of its fields. The
    // count is games here and referrals in the other overload.
    return {row.rank, row.GetName(), row.GetAvatarSprite(), row.dialingCode, row.playedGames, row.winAmount};
}

Standing StandingOf(const MVK_ReferralLeaderboardCellVo& row)
{
    return {row.rank, row.GetName(), row.GetAvatarSprite(), row.dialingCode, row.totalReferrals, row.referralEarnings};
}

void ShowFlag(Icon& flag, const MVK_IAppModel& appModel, const QString& dialingCode)
{
    const auto country = appModel.AppConfig.GetCountryByDialingCode(dialingCode);
    // An unknown dialing code also clears the country, so a reused cell keeps no flag from its
    // former row.
    flag.SetCountry(country ? country->countryCode : QString());
    flag.setVisible(country.has_value());
}

void OSG_LeaderboardCellView::Initialize(const Standing& standing)
{
    rankDataText->SetText(Format(localizationService->GetText("Leaderboard_509"), standing.rank));
    // The name is set as plain text, so markup characters in it are shown as they are.
    nameDataText->SetPlainText(standing.name);
    countDataText->SetText(QString::number(standing.count));
    amountDataText->SetText(standing.AmountText());
    avatarImage->SetSource(standing.avatar);
    ShowFlag(*countryImage, *appModel, standing.dialingCode);
}

} // namespace ostrel::account
