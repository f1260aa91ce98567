/*
 * Turns a history record into markup for its labels and names its JSON keys. Plain texts are
 * escaped before they are joined to markup.
 */
#include "games/callbreak/history/TKO_GameHistoryRecords.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::callbreak {

QString TKO_GameHistoryCellVo::GetJoinFee(const QString& freeText) const
{
    const float fee = ToFloat(joinFee);
    // The fee is compared as a number; zero or less shows the free text.
    return fee > 0 ? ToCurrency(fee) : Markup::Escape(freeText);
}

QString TKO_GameHistoryCellVo::GetTableText(const QString& leftText) const
{
    // An active game leaves {1} empty but keeps the line break, so both kinds of row have two
    // lines.
    return Format("{0}\n<size=28><color=#FCEE22>{1}</color></size>", Markup::Escape(tableId),
                  active ? QString() : Markup::Escape(leftText));
}

void TKO_GameHistoryCellVo::Fields(JsonFields& f)
{
    f("tableId", tableId)("joinFee", joinFee)("winLoseAmount", winLoseAmount)("outcome", outcome);
    f("active", active)("startedAt", startedAt);
}

} // namespace ostrel::callbreak
