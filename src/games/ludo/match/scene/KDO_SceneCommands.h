#pragma once

#include "games/common/gameplay/MissedEvents.h"
#include "games/ludo/match/KDO_MatchActor.h"

namespace ostrel {
struct SceneLoad;
}

namespace ostrel::ludo {

class KDO_ITournamentModel;

/// Loads the match's scene and starts the game in it. The table's events that arrive meanwhile are kept for the match,
/// since a game that is being resumed does not wait for its scene.
class KDO_OpenGameCommand : public KDO_MatchCommand {
public:
    void Execute() override;
    void Release() override;

private:
    void Load(bool isPreload);
    void KeepEvents();
    void OnSceneLoaded(const QString& scene);
    void StartGame();
    void OnCloseGame();

    Inject<KDO_ITournamentModel> tournamentModel{this};
    std::shared_ptr<SceneLoad> load;
    games::MissedEvents missedEvents;
};

class KDO_CloseGameCommand : public KDO_MatchCommand {
public:
    void Execute() override;
};

} // namespace ostrel::ludo
