#pragma once

#include <QColor>
#include <QString>

namespace ostrel::shell {

/// How the home screen launches a game.
struct LaunchEntry {
    QString gameId;
    /// Empty for a game that has no lobby.
    QString lobbyScreen;
    QString titleKey;
    QColor colour;
};

/// Ignores case. Null when the text names no game.
const LaunchEntry* FindLaunchEntry(const QString& gameId);

} // namespace ostrel::shell
