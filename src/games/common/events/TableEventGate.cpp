/*
 * Checks table events on their way into a match. `Listen` connects the handlers registered so far,
 * `HandOver` calls the same handlers directly, and both reach `IsOwnTable` through the wrapper
 * that `On` builds.
 */
#include "games/common/events/TableEventGate.h"

namespace ostrel::games {

TableEventGate::TableEventGate(Game game)
    : game(std::move(game))
{
}

void TableEventGate::Listen(GameConnection& connection)
{
    // A second call would otherwise register each handler twice and apply its events twice.
    if (std::exchange(listening, true))
        return;
    for (const auto& [event, handler] : handlers.asKeyValueRange())
        connection.Listen(event, handler);
}

void TableEventGate::HandOver(const QString& event, const MVK_SocketVo& payload)
{
    if (const auto handler = handlers.find(event); handler != handlers.end())
        (*handler)(payload);
    else
        MVK_Debug::LogErrorFormat("<{0}/HandOver> '{1}' is no table event", game.name, event);
}

bool TableEventGate::IsOwnTable(const QString& event, const QString& tableId, Check check) const
{
    const std::optional<QString> current = game.table();
    // Only a missing id lets everything in; an empty one is compared like any other.
    if (!current || tableId == *current)
        return true;
    if (game.handlerOf) {
        MVK_Debug::LogError("<" + game.name + "/" + game.handlerOf(event) + ">event received from different game"
                            + tableId + " and current table id " + *current
                            + (event == game.namesChangeTable ? " , call change table" : ""));
    } else {
        MVK_Debug::LogErrorFormat("<{0}/{1}> An event of the table '{2}' came while the current one is '{3}'",
                                  game.name, event, tableId, *current);
    }
    // `TableQuietly` also comes this far and is logged, but skips the game's answer.
    if (check == Check::Table && game.mismatch)
        game.mismatch();
    return false;
}

} // namespace ostrel::games
