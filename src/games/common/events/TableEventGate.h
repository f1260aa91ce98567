#pragma once

#include "core/socket/ReadEvent.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/events/EventQueue.h"

namespace ostrel::games {

/// Where a table's events enter a match. Each kind is read as its record; one of another table is logged and dropped,
/// and the game says what more a mismatch does; the rest are applied at once, or wait in the queue until the one before
/// has completed. Events that came before the match could take them are handed over here as if they came now.
///
///     gate.On<NextVo>("next", Check::Table, [this](const NextVo& next) {
///         gate.Enqueue({[this, next](int waiting) { gameSignals->Next.Dispatch(next, waiting); }});
///     });
///     gate.Listen(connection);
class TableEventGate {
public:
    enum class Check {
        /// Another table's is dropped, and the game's answer to a mismatch follows.
        Table,
        /// Another table's is only dropped.
        TableQuietly,
        /// Every one is taken.
        None,
    };

    struct Game {
        /// Names the gate in the log.
        QString name;
        /// The current table's id; none while there is no table, when every event is taken.
        std::function<std::optional<QString>()> table;
        /// What a mismatch does beyond the log and the drop.
        std::function<void()> mismatch;
        /// The handler that an event's mismatch names in the log, for a game whose log lines are known by it; the
        /// log then reads "<name/handler>event received from different game…".
        std::function<QString(const QString& event)> handlerOf;
        /// The event whose mismatch line ends with " , call change table".
        QString namesChangeTable;
    };

    explicit TableEventGate(Game game);

    /// The kind of event, read as `Record`, whose `tableId` is checked. Ends with the gate.
    template <class Record>
    void On(const QString& event, Check check, std::function<void(const Record&)> apply)
    {
        handlers.insert(event, [this, event, check, apply = std::move(apply)](const MVK_SocketVo& payload) {
            const std::optional<Record> record = ReadEvent<Record>(payload);
            if (!record)
                return;
            if constexpr (requires { record->tableId; }) {
                if (check != Check::None && !IsOwnTable(event, record->tableId, check))
                    return;
            }
            apply(*record);
        });
    }

    /// The same, handed to a member of `owner`; the record's kind is that of the member's parameter.
    ///
    ///     gate.Bind(this, "handEnded", Check::Table, &TKO_GamePlayScreenMediator::OnHandCompleted);
    template <class Owner, class Record>
    void Bind(Owner* owner, const QString& event, Check check, void (Owner::*handler)(const Record&))
    {
        On<Record>(event, check, [owner, handler](const Record& record) { (owner->*handler)(record); });
    }

    /// Every kind, for the game's list of table events.
    QStringList Events() const { return handlers.keys(); }
    /// Once however often it is asked.
    void Listen(GameConnection& connection);
    /// One that came before the match could take it.
    void HandOver(const QString& event, const MVK_SocketVo& payload);

    /// Waits until those before it have completed; each must complete exactly once.
    void Enqueue(EventQueue::Job job) { queue.Enqueue(std::move(job)); }
    void Complete() { queue.Complete(); }
    /// Forgets what waits, as a new state of the table makes it stale.
    void Clear() { queue.Clear(); }
    /// The match has ended: nothing more is taken.
    void Close() { queue.Close(); }
    bool IsIdle() const { return queue.IsIdle(); }
    Signal<QString>& Backlogged() { return queue.Backlogged; }

private:
    bool IsOwnTable(const QString& event, const QString& tableId, Check check) const;

    Game game;
    QMap<QString, std::function<void(const MVK_SocketVo&)>> handlers;
    EventQueue queue;
    bool listening = false;
};

} // namespace ostrel::games
