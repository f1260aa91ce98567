#pragma once

#include "core/socket/MVK_SocketVo.h"

#include <optional>

namespace ostrel::games {

/// One table type's count of players online, as "allUserCount" and "userCount" carry it.
struct TableCountVo : MVK_SocketVo {
    QString tableTypeId;
    QString userCount; ///< A number or a number's text.

    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId)("userCount", userCount); }
};

/// The counts of every table type. Some games name the list "tables", others "tableTypes".
struct TableCountsVo : MVK_SocketVo {
    QList<TableCountVo> tables;
    QList<TableCountVo> tableTypes;

    QList<TableCountVo> Counts() const { return tables + tableTypes; }
    void Fields(JsonFields& f) override { f("tables", tables)("tableTypes", tableTypes); }
};

/// The entry amount that a link names: the text after its last "=", or the whole link without one. None unless the
/// link says "Join", in any case.
std::optional<QString> LinkedAmount(const QString& location);

/// A count as a whole number; 0 when it is not one.
int WholeCount(const QString& count);

/// The line of players online: `format` has {0} for the dot's colour name, {1} for the count and {2} for `caption`.
QString OnlinePlayersText(const QString& format, int count, const QString& caption);

} // namespace ostrel::games
