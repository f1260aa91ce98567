#pragma once

#include "games/megatournament/game/MT_GameActor.h"

namespace ostrel::megatournament {

/// Loads the game's scene and starts the entry's game in it, once its board is there. The flag that keeps a second
/// opening out is the gameplay model's, so that each game has its own.
class MT_OpenGameCommand : public MT_GameCommand {
public:
    void Execute() override;
    void Release() override;

private:
    void OnSceneLoaded(const QString& scene);
};

/// Starts the next entry once the scene of the one before, if it is still loaded, has gone.
void PlayTournamentAfterScene(Owner& owner, MT_GameSignals& signals);

/// Ends the game: the scene goes, and the game-over screen opens with the result, or the lobby without one.
class MT_CloseGameCommand : public MT_GameCommand {
public:
    void Execute() override;
};

} // namespace ostrel::megatournament
