/*
 * Gathers the texts by which Tresko names its screens, popups, history address, game states and
 * sounds. The states are the values that a table's gameStatus is compared with, so IsPlaying and
 * IsGameOver there depend on their exact spelling. The inline variables give the whole program one
 * copy of each string, however many sources include them.
 */
#pragma once

#include <QString>

namespace ostrel::tresko {

namespace TRO_PanelConstants::TRO_ScreenNames {
inline const QString LobbyScreen = "QX_LobbyScreen_Bundle";
inline const QString GameplayScreen = "QX_GameplayScreen_Bundle";
} // namespace TRO_PanelConstants::TRO_ScreenNames

namespace TRO_PanelConstants::TRO_PopupNames {
inline const QString ConfirmationPopup = "QX_ConfirmationPopup_Bundle";
/// Built in, so that the history opens it while no game is loaded.
inline const QString ROUND_HISTORY_POPUP = "QX_RoundHistoryPopup";
inline const QString BuyInPopup = "QX_BuyInPopup_Bundle";
inline const QString HandRankingPopup = "QX_HandRankingPopup_Bundle";
inline const QString PlayerInfoPopup = "QX_PlayerInfoPopup_Bundle";
inline const QString LowBalancePopup = "QX_LowBalancePopup_Bundle";
} // namespace TRO_PanelConstants::TRO_PopupNames

namespace TRO_BackendConstants::TRO_RequestEndpoints {
/// Fill it with FormatAddress, which escapes the table's id.
inline const QString ROUND_HISTORY = "/history/tresko/{0}?skip={1}&limit={2}";
} // namespace TRO_BackendConstants::TRO_RequestEndpoints

namespace TRO_GameplayConstants::TRO_GameStatus {
// Neither IsPlaying nor IsGameOver holds in this state, nor in those of the round's start, boot,
// deal and showdown.
inline const QString Waiting = "waiting";
inline const QString RoundStarted = "roundStarted";
inline const QString InitialBet = "initialBet";
inline const QString DealCards = "dealCards";
// IsMyTurn can hold only in this state and in Sideshow; in the others CanChaal and CanRaise are
// false.
inline const QString Playing = "playing";
inline const QString Sideshow = "sideshow";
inline const QString Showdown = "showdown";
inline const QString RoundEnded = "roundEnded";
inline const QString GameEnd = "gameEnd";
} // namespace TRO_GameplayConstants::TRO_GameStatus
namespace TRO_GameStatus = TRO_GameplayConstants::TRO_GameStatus;

namespace TRO_AudioConstants {
inline const QString GameplayBgm = "GameplayBGM";
inline const QString RoundStart = "RoundStart";
inline const QString BootAmountCollection = "BootAmountCollection";
// Differs in case from the game state of the same name, "dealCards", so the two are not
// interchangeable.
inline const QString DealCards = "DealCards";
inline const QString LastAction = "LastAction";
inline const QString TurnTimerCountdown = "TurnTimerCountdown";
inline const QString SideshowInitiated = "SideshowInitiated";
inline const QString SideshowAccepted = "SideshowAccepted";
inline const QString SideshowRejected = "SideshowRejected";
} // namespace TRO_AudioConstants

} // namespace ostrel::tresko
