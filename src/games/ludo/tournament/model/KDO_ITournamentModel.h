#pragma once

#include "games/ludo/tournament/model/KDO_TournamentRecords.h"
#include "platform/injection/Inject.h"

#include <memory>

namespace ostrel {
struct SceneLoad;
class PreferenceFile;
} // namespace ostrel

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
    /// The tournament whose verdict is to be asked for again when its round is settled, so that it is asked once.
    QString verdictAwaited;

    /// The latest round that the player was called to in a tournament, whether they came or not.
    virtual std::optional<RoundInfo> CalledRound(const QString& tournamentId) const = 0;
    virtual void SetCalledRound(const QString& tournamentId, const RoundInfo& round) = 0;
};

/// Keeps the called rounds where a restart finds them: the details of a round that the player missed are refreshed
/// when its time is up, which only the call tells.
class KDO_TournamentModel : public KDO_ITournamentModel, public Service {
public:
    std::optional<RoundInfo> CalledRound(const QString& tournamentId) const override;
    void SetCalledRound(const QString& tournamentId, const RoundInfo& round) override;

private:
    QMap<QString, RoundInfo> StoredRounds() const;

    Inject<PreferenceFile> preferences{this};
};

/// How a finished tournament went for the player.
class KDO_ITournamentResultModel {
public:
    virtual ~KDO_ITournamentResultModel() = default;

    KDO_TournamentResultResponseVo TournamentResultResponseVo;
};

class KDO_TournamentResultModel : public KDO_ITournamentResultModel { };

} // namespace ostrel::ludo
