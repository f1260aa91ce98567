/*
 * Reads amounts from links and counts from text, and writes the line of players online, without
 * any state.
 */
#include "games/common/tablelobby/TableLobbyRules.h"

#include "platform/text/Format.h"

namespace ostrel::games {

std::optional<QString> LinkedAmount(const QString& location)
{
    if (!location.contains(u"Join", Qt::CaseInsensitive))
        return std::nullopt;
    return location.section(u'=', -1);
}

int WholeCount(const QString& count)
{
    bool isNumber = false;
    // The whole text must be an int: "12abc" and a number too large both give 0.
    const int value = count.trimmed().toInt(&isNumber);
    return isNumber ? value : 0;
}

QString OnlinePlayersText(const QString& format, int count, const QString& caption)
{
    return Format(format, count > 0 ? "green" : "grey", count, caption);
}

} // namespace ostrel::games
