/*
 * Names the sounds, screens and popups that Hand Cricket's code refers to by string.
 */
#pragma once

#include <QString>

namespace ostrel::handcricket {

namespace HC_AudioConstants {
inline const QString GAMEPLAY_BGM = "GameBGM";
inline const QString WIN = "GameWon";
inline const QString LOST = "GameLost";
inline const QString OUT = "Out";
inline const QString SIX_RUNS = "SixRuns";
// The name and the value differ here and in the next line, so search for both when tracing a
// sound.
inline const QString HAND_SHAKE = "Handshake_1";
inline const QString HAND_RESULT = "Handshake_2";
inline const QString COIN_FLIPPING = "CoinFlipping";
} // namespace HC_AudioConstants

namespace HC_PanelConstants {
namespace HC_ScreenNames {
inline const QString LOBBY_SCREEN = "HC_LobbyScreen_Bundle";
// HC_JoinTableCommand opens this screen once a join has passed its checks.
inline const QString GAMEPLAY_SCREEN = "HC_GameplayScreen_Bundle";
} // namespace HC_ScreenNames
namespace HC_PopupNames {
inline const QString FEEDBACK_POPUP = "HC_FeedbackPopup_Bundle";
inline const QString CONFIRMATION_POPUP = "HC_ConfirmationPopup_Bundle";
inline const QString RESULT_POPUP = "HC_ResultPopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "HC_PlayerInfoPopup_Bundle";
// HC_JoinTableCommand hands this name to CanPay, and CONFIRMATION_POPUP to CanPlayTable.
inline const QString LOW_BALANCE_POPUP = "HC_LowBalancePopup_Bundle";
} // namespace HC_PopupNames
} // namespace HC_PanelConstants

} // namespace ostrel::handcricket
