/*
 * Names the sounds, the screen and popup panels and the one HTTP path that the Rummy code refers
 * to by string. The values are keys, not display text, so a change here has to be matched wherever
 * the same key is registered or served.
 */
#pragma once

#include <QString>

namespace ostrel::rummy {

namespace MYO_AudioConstants {
inline const QString GAMEPLAY_BGM = "GameplayBGM";
inline const QString ROUND_START = "RoundStart";
inline const QString DEAL_CARDS = "DealCards";
inline const QString TURN_TIMER_COUNTDOWN = "TurnTimerCountdown";
inline const QString GAME_WON = "GameWon";
inline const QString GAME_LOSE = "GameLose";
inline const QString DECLARE = "Declare";
inline const QString SHUFFLE = "CardShuffle";
} // namespace MYO_AudioConstants

namespace MYO_PanelConstants {
namespace MYO_ScreenNames {
inline const QString LOBBY_SCREEN = "MYO_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN = "MYO_GameplayScreen_Bundle";
} // namespace MYO_ScreenNames
namespace MYO_PopupNames {
inline const QString CONFIRMATION_POPUP = "MYO_ConfirmationPopup_Bundle";
inline const QString RESULT_POPUP = "MYO_ResultPopup_Bundle";
// This name has no "_Bundle" ending, unlike the other popups, so the ending cannot be added or
// stripped by a common rule.
inline const QString ROUND_HISTORY_POPUP = "MYO_RoundHistoryPopup";
inline const QString RULE_POPUP = "MYO_RulePopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "MYO_PlayerInfoPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "MYO_LowBalancePopup_Bundle";
} // namespace MYO_PopupNames
} // namespace MYO_PanelConstants

namespace MYO_BackendConstants::MYO_RequestEndpoints {
// {0} is a path segment, while {1} and {2} fill the skip and limit of the query.
inline const QString ROUND_HISTORY = "/history/rummy/{0}?skip={1}&limit={2}";
} // namespace MYO_BackendConstants::MYO_RequestEndpoints

} // namespace ostrel::rummy
