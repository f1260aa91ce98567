#pragma once

#include <QSet>
#include <QString>

namespace ostrel::games {

/// The tables that the player has watched in this run of the application, kept in the game's model. A result of any
/// other table was learnt on coming back, after a restart or a cut connection: its play-again waits for a press, since
/// counting down would seat the player at a new paid table unasked.
class PlayedTables {
public:
    /// Called for the live events of the player's own table, not for those that a reconnection replays.
    void Add(const QString& tableId)
    {
        if (!tableId.isEmpty())
            tableIds.insert(tableId);
    }
    bool Contains(const QString& tableId) const { return tableIds.contains(tableId); }
    /// For a reconnection that reports a result: the player missed that table's end.
    void Clear() { tableIds.clear(); }

private:
    QSet<QString> tableIds;
};

} // namespace ostrel::games
