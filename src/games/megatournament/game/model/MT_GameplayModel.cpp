/*
 * Keeps the playing flag in the device's preferences, and resets the turn and the rolled dice when
 * the game's scene opens or closes.
 */
#include "games/megatournament/game/model/MT_GameplayModel.h"

#include "platform/storage/PreferenceFile.h"

namespace ostrel::megatournament {

namespace Keys = games::GameplayPreferenceKeys;

bool MT_GameplayModel::IsPlaying() const
{
    return games::ReadFlag(*preferences, Keys::IsPlaying);
}

void MT_GameplayModel::SetIsPlaying(bool playing)
{
    games::WriteFlag(*preferences, Keys::IsPlaying, playing);
}

void MT_GameplayModel::Clear(bool isOpeningGame)
{
    SetIsPlaying(isOpeningGame);
    if (isOpeningGame) {
        games::WriteFlag(*preferences, Keys::IsMatching, false);
        // A resumed entry keeps the answer for the table's sync.
        if (!isReconnected)
            gameReconnect.reset();
    } else {
        // Closing drops both the flag and the answer, so the next entry counts as fresh unless a
        // new reconnection sets them again.
        isReconnected = false;
        gameReconnect.reset();
    }
    SetTurn("");
    ClearRolledDices();
}

} // namespace ostrel::megatournament
