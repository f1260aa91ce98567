/*
 * Names the JSON keys of the configuration and table records and derives what is shown from them:
 * the prize text, the learnings for an edition and the number of users.
 */
#include "games/callbreak/config/TKO_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"

namespace ostrel::callbreak {

QString TKO_TableTypeVo::GetWinAmount() const
{
    return ToCurrency(ToFloat(winnings));
}

void TKO_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("amount", amount)("winnings", winnings)("totalRounds", totalRounds);
    f("userCount", userCount);
}

QList<MVK_Learning> TKO_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    // The edition's tag is added to the caller's, so even the default empty `tags` filters by
    // edition.
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void TKO_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("tables", tables)("features", features)("assets", assets);
}

void TKO_TablesResponseVo::AddData(const QList<TKO_TableTypeVo>& shown)
{
    // Replaces the former list. An empty `shown` still sets `isLoaded`, which tells an empty list
    // from one not yet filled.
    tables = shown;
    isLoaded = true;
}

int TKO_TablesResponseVo::GetUsersCount() const
{
    int sum = 0;
    for (const TKO_TableTypeVo& table : tables) {
        bool isWhole = false;
        const int count = table.userCount.toInt(&isWhole);
        // Counts of "12", "x" and "30" give 42: a text that is no whole number adds nothing.
        if (isWhole)
            sum += count;
    }
    return sum;
}

} // namespace ostrel::callbreak
