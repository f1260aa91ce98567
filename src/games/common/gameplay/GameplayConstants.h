#pragma once

#include <QString>

namespace ostrel::games {

/// Keys of plain values in the device's preferences that the board games share.
namespace GameplayPreferenceKeys {
inline const QString IS_PLAYING = "IsPlaying";
inline const QString IS_MATCHING = "IsMatching";
inline const QString DARK_MODE = "DarkMode"; ///< An integer; 0 is light.
/// Set to "true" the first time the player sees it happen.
inline const QString PAWN_GOT_KILLED = "PawnGotKilled";
inline const QString PAWN_REACHED_HOME = "PawnReachedHome";
} // namespace GameplayPreferenceKeys

/// Sounds of the board games' bundles.
namespace GameplaySounds {
inline const QString DICE_ROLL = "DiceRolling";
} // namespace GameplaySounds

} // namespace ostrel::games
