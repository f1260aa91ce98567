#pragma once

#include <QString>

namespace ostrel::games {

/// Keys of plain values in the device's preferences that the board games share.
namespace GameplayPreferenceKeys {
inline const QString IsPlaying = "IsPlaying";
inline const QString IsMatching = "IsMatching";
inline const QString DarkMode = "DarkMode"; ///< An integer; 0 is light.
/// Set to "true" the first time the player sees it happen.
inline const QString PawnGotKilled = "PawnGotKilled";
inline const QString PawnReachedHome = "PawnReachedHome";
} // namespace GameplayPreferenceKeys

/// Sounds of the board games' bundles.
namespace GameplaySounds {
inline const QString DiceRoll = "DiceRolling";
} // namespace GameplaySounds

} // namespace ostrel::games
