/*
 * Turns Rummy's configuration records into the texts and sums that the lobby shows, and names the
 * JSON key of each field. Point values and user counts are kept as text and become numbers only
 * when a method needs them.
 */
#include "games/rummy/config/MYO_ConfigResponseVo.h"

#include "core/config/Tags.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "platform/text/Format.h"

namespace ostrel::rummy {

QString MYO_TableTypeVo::EntryFee() const
{
    // A point value of "12.5" gives 12.5 * 80 = 1000, written "1,000.00"; that text is for
    // display, not for parsing back.
    return ToText(Widen(ToFloat(pointValue)) * EntryPoints, "N2");
}

QString MYO_TableTypeVo::PlayerCount() const
{
    // A maximum of 2 or less, the default 0 included, reads "2".
    return maxPlayer > 2 ? QStringLiteral("2 - %1").arg(maxPlayer) : "2";
}

void MYO_TableTypeVo::Fields(JsonFields& f)
{
    f("tableTypeId", tableTypeId)("variation", variation)("pointValue", pointValue);
    f("maxPlayer", maxPlayer)("matchingTime", matchingTime)("userCount", userCount);
}

QList<MVK_Learning> MYO_ConfigResponseVo::GetLearningByTags(const QStringList& tags) const
{
    return Tags::Select(learnings, tags + QStringList{Tags::Edition()});
}

void MYO_ConfigResponseVo::Fields(JsonFields& f)
{
    f("underMaintenance", underMaintenance)("onlineUsersCount", onlineUsersCount)("messages", messages);
    f("learnings", learnings)("tables", tables)("assets", assets);
}

void MYO_TablesResponseVo::AddData(const QList<MYO_TableTypeVo>& shown)
{
    tables = shown;
    isLoaded = true;
}

int MYO_TablesResponseVo::GetUsersCount() const
{
    int count = 0;
    for (const MYO_TableTypeVo& table : tables) {
        bool isNumber = false;
        const int users = table.userCount.toInt(&isNumber);
        // Counts of "12", "x" and "3" add up to 15.
        count += isNumber ? users : 0;
    }
    return count;
}

} // namespace ostrel::rummy
