#pragma once

#include <QString>

namespace ostrel::tresko {

namespace TRO_PanelConstants::TRO_ScreenNames {
inline const QString LOBBY_SCREEN = "QX_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN = "QX_GameplayScreen_Bundle";
} // namespace TRO_PanelConstants::TRO_ScreenNames

namespace TRO_PanelConstants::TRO_PopupNames {
inline const QString CONFIRMATION_POPUP = "QX_ConfirmationPopup_Bundle";
/// Built in, so that the history opens it while no game is loaded.
inline const QString ROUND_HISTORY_POPUP = "QX_RoundHistoryPopup";
inline const QString BUY_IN_POPUP = "QX_BuyInPopup_Bundle";
inline const QString HAND_RANKING_POPUP = "QX_HandRankingPopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "QX_PlayerInfoPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "QX_LowBalancePopup_Bundle";
} // namespace TRO_PanelConstants::TRO_PopupNames

namespace TRO_BackendConstants::TRO_RequestEndpoints {
/// Fill it with FormatAddress, which escapes the table's id.
inline const QString ROUND_HISTORY = "/history/tresko/{0}?skip={1}&limit={2}";
} // namespace TRO_BackendConstants::TRO_RequestEndpoints

namespace TRO_GameplayConstants::TRO_GameStatus {
inline const QString WAITING = "waiting";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString INITIAL_BET = "initialBet";
inline const QString DEAL_CARDS = "dealCards";
inline const QString PLAYING = "playing";
inline const QString SIDESHOW = "sideshow";
inline const QString SHOWDOWN = "showdown";
inline const QString ROUND_ENDED = "roundEnded";
inline const QString GAME_END = "gameEnd";
} // namespace TRO_GameplayConstants::TRO_GameStatus
namespace TRO_GameStatus = TRO_GameplayConstants::TRO_GameStatus;

namespace TRO_AudioConstants {
inline const QString GAMEPLAY_BGM = "GameplayBGM";
inline const QString ROUND_START = "RoundStart";
inline const QString BOOT_AMOUNT_COLLECTION = "BootAmountCollection";
inline const QString DEAL_CARDS = "DealCards";
inline const QString LAST_ACTION = "LastAction";
inline const QString TURN_TIMER_COUNTDOWN = "TurnTimerCountdown";
inline const QString SIDESHOW_INITIATED = "SideshowInitiated";
inline const QString SIDESHOW_ACCEPTED = "SideshowAccepted";
inline const QString SIDESHOW_REJECTED = "SideshowRejected";
} // namespace TRO_AudioConstants

} // namespace ostrel::tresko
