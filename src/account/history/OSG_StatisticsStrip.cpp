/*
 * Writes three figures into their labels, the counts as plain digits and the money through the
 * shared currency formatter.
 */
#include "account/history/OSG_StatisticsStrip.h"

#include "core/extensions/MVK_CurrencyExtensions.h"

namespace ostrel::account {

void OSG_StatisticsStrip::SetStatistics(int totalMatches, int wonMatches, float earnedMoney)
{
    totalMatchesText->SetText(QString::number(totalMatches));
    wonMatchesText->SetText(QString::number(wonMatches));
    moneyEarnedText->SetText(ToCurrency(earnedMoney));
}

} // namespace ostrel::account
