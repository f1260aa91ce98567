#include "core/config/MVK_OnlineUsersCount.h"

#include "platform/json/JsonFields.h"

#include <QRandomGenerator>
#include <algorithm>
#include <limits>

namespace ostrel {

void MVK_OnlineUsersCount::Initialize()
{
    tables = ParseTables();
}

Json MVK_OnlineUsersCount::ParseTables() const
{
    if (!tables.IsNull())
        return tables;
    if (tableUserCountOffsets.IsText())
        return Json::TryParse(tableUserCountOffsets.AsText()).value_or(Json());
    return tableUserCountOffsets;
}

int MVK_OnlineUsersCount::GetTableUserCountOffset(const QString& tableTypeId) const
{
    using Limits = std::numeric_limits<int>;
    const std::optional<int> offset = ParseTables()[tableTypeId].TryInt();
    if (totalUserCountOffset <= 0 || !offset)
        return 0;
    const qint64 variance = tableUserCountVariance;
    const qint64 variation = variance > 0 ? QRandomGenerator::global()->bounded(-variance, variance) : 0;
    return static_cast<int>(std::clamp<qint64>(*offset + variation, Limits::min(), Limits::max()));
}

void MVK_OnlineUsersCount::Fields(JsonFields& f)
{
    f("isUserCountEnabled", isUserCountEnabled)("totalUserCountOffset", totalUserCountOffset);
    f("tableUserCountVariance", tableUserCountVariance)("tableUserCountOffsets", tableUserCountOffsets);
}

} // namespace ostrel
