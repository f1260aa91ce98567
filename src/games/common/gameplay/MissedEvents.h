#pragma once

#include "core/socket/MVK_SocketVo.h"
#include "games/common/connection/GameConnection.h"

#include <functional>

namespace ostrel::games {

/// Keeps the table's events that come while the match's scene loads, for the match to take once it is up. Held by
/// the command that opens the scene, beside its connection.
class MissedEvents {
public:
    /// Keeps each of `events` that comes while `isKeeping` holds.
    void Keep(GameConnection& connection, const QStringList& events, std::function<bool()> isKeeping)
    {
        for (const QString& name : events) {
            connection.Listen(name, [this, name, isKeeping](const MVK_SocketVo& event) {
                if (isKeeping())
                    missed.append({name, event});
            });
        }
    }
    /// A reconnection brings a state that already includes them.
    void Forget() { missed.clear(); }
    /// Oldest first; then they are forgotten.
    void HandOver(const std::function<void(const QString& event, const MVK_SocketVo& payload)>& take)
    {
        for (const auto& [name, event] : std::exchange(missed, {}))
            take(name, event);
    }

private:
    QList<std::pair<QString, MVK_SocketVo>> missed;
};

} // namespace ostrel::games
