#pragma once

#include "games/ludo/tournament/model/KDO_TournamentRecords.h"

#include <QHash>
#include <memory>

namespace ostrel {
struct SceneLoad;
}

namespace ostrel::ludo {

/// The list of tournaments, and the one that the player has opened or plays.
class KDO_ITournamentModel {
public:
    virtual ~KDO_ITournamentModel() = default;

    KDO_TournamentLobbyResponseVo TournamentLobbyResponseVo;
    /// The one that was opened last.
    std::optional<TournamentItem> selectedTournament;
    /// The one that is being played.
    QString selectedTounrnamentId;
    /// The match's scene while it is preloaded and held back.
    std::shared_ptr<SceneLoad> gameSceneLoadOperation;
    /// The latest round that the player was called to in each tournament, by its id, whether they came or not.
    QHash<QString, RoundInfo> calledRounds;
};

class KDO_TournamentModel : public KDO_ITournamentModel { };

/// How a finished tournament went for the player.
class KDO_ITournamentResultModel {
public:
    virtual ~KDO_ITournamentResultModel() = default;

    KDO_TournamentResultResponseVo TournamentResultResponseVo;
};

class KDO_TournamentResultModel : public KDO_ITournamentResultModel { };

} // namespace ostrel::ludo
