#pragma once

#include <QString>

/// The events of the Jinsor connection.
namespace ostrel::jinsor::JNS_SocketConstants {

namespace JNS_RequestEndpoints {
inline const QString BET = "bet";
inline const QString CASH_OUT = "cashoutReq";
/// Never sent: an "exception" with this cause means that the game is under maintenance.
inline const QString JOIN_TABLE = "joinTable";
} // namespace JNS_RequestEndpoints

namespace JNS_ResponseEndpoints {
inline const QString PLAYER_BET = "playerBet";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString FLY = "fly";
inline const QString CASH_OUT = "cashoutRes";
inline const QString CRASH = "crash";
} // namespace JNS_ResponseEndpoints

} // namespace ostrel::jinsor::JNS_SocketConstants

namespace ostrel::jinsor {

namespace JNS_BackendConstants::JNS_RequestEndpoints {
inline const QString ROUND_HISTORY = "/jinsor/history/round?skip={0}&limit={1}";
}

namespace JNS_PanelConstants {
namespace JNS_ScreenNames {
inline const QString LOBBY_SCREEN = "JNS_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN = "JNS_GameplayScreen_Bundle";
} // namespace JNS_ScreenNames
namespace JNS_PopupNames {
inline const QString CONFIRMATION_POPUP = "JNS_ConfirmationPopup_Bundle";
inline const QString ROUND_HISTORY_INFO_POPUP = "JNS_RoundHistoryInfoPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "JNS_LowBalancePopup_Bundle";
} // namespace JNS_PopupNames
} // namespace JNS_PanelConstants

namespace JNS_GameplayConstants::JNS_PlayerStatus {
/// No bet in the round now flying: waits for the next window.
inline const QString WAITING = "waiting";
/// A bet in the current round.
inline const QString PLAYING = "playing";
/// Between rounds: bets may be placed.
inline const QString GAME_END = "";
} // namespace JNS_GameplayConstants::JNS_PlayerStatus

} // namespace ostrel::jinsor
