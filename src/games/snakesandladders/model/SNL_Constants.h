/*
 * Holds the names by which the game refers to its sounds, screens and popups, grouped in nested
 * namespaces. Being inline, each is one object shared by all the sources that include this header.
 */
#pragma once

#include <QString>

namespace ostrel::snakesandladders {

namespace SNL_AudioConstants {
// These strings are built at run time during start-up, so the initializer of a static object in
// another source must not count on them being ready.
inline const QString GAMEPLAY_BGM = "GameplayBGM";
inline const QString TURN_TIMER_COUNTDOWN = "TurnTimerCountdown";
inline const QString TURN_CHANGE = "NextTurn";
inline const QString ROLL_DICE = "DiceRolling";
inline const QString MOVE_PAWN = "PawnMoving";
inline const QString KILL_PAWN = "PawnKilling";
inline const QString LADDER_CLIMB = "ClimbingLadder";
inline const QString SNAKE_BITE = "SnakeBite";
inline const QString HOME_REACHED = "RechedHome";
inline const QString WIN = "GameWon";
inline const QString LOST = "GameLost";
} // namespace SNL_AudioConstants

namespace SNL_PanelConstants {
namespace SNL_ScreenNames {
// The lobby code passes these names to OpenScreen and the popup names below to OpenPopup.
inline const QString LOBBY_SCREEN = "SNL_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN = "SNL_GameplayScreen_Bundle";
} // namespace SNL_ScreenNames
namespace SNL_PopupNames {
inline const QString FEEDBACK_POPUP = "SNL_FeedbackPopup_Bundle";
inline const QString CONFIRMATION_POPUP = "SNL_ConfirmationPopup_Bundle";
inline const QString RESULT_POPUP = "SNL_ResultPopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "SNL_PlayerInfoPopup_Bundle";
inline const QString PAWN_SELECTION_POPUP = "SNL_PawnSelectionPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "SNL_LowBalancePopup_Bundle";
} // namespace SNL_PopupNames
} // namespace SNL_PanelConstants

} // namespace ostrel::snakesandladders
