/*
 * Holds the text keys by which Callbreak names its panels, sounds, players and game statuses, with
 * the path of its scoreboard request. The keys are compared or looked up as plain text, so a
 * changed letter breaks the match without a compile error. ByOrientation picks between the two
 * forms of a panel. The strings are inline, so all files that include them share one object each.
 */
#pragma once

#include <QString>

namespace ostrel::callbreak {

namespace TKO_PanelConstants {

namespace TKO_ScreenNames {
inline const QString LOBBY_SCREEN = "CB_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN_POTRAIT = "CB_GameplayScreen_Potrait_Bundle";
inline const QString GAMEPLAY_SCREEN_LANDSCAPE = "CB_GameplayScreen_Landscape_Bundle";
} // namespace TKO_ScreenNames

namespace TKO_PopupNames {
inline const QString CONFIRMATION_POPUP = "CB_ConfirmationPopup_Bundle";
// Has neither the CB_ prefix nor the _Bundle suffix of its neighbours, like the built-in
// scoreboard below.
inline const QString OSG_CONFIRMATION_POPUP = "ConfirmationPopup";
inline const QString FEEDBACK_POPUP = "CB_FeedbackPopup_Bundle";
inline const QString SCOREBOARD_POPUP_PORTRAIT = "CB_ScoreboardPopup_Portrait_Bundle";
inline const QString SCOREBOARD_POPUP_LANDSCAPE = "CB_ScoreboardPopup_Landscape_Bundle";
/// Built in, so that the game history opens it while no game is loaded.
inline const QString SCOREBOARD_POPUP_OSG = "OSG_ScoreboardPopup";
inline const QString RESULT_POPUP_PORTRAIT = "CB_ResultPopup_Portrait_Bundle";
inline const QString RESULT_POPUP_LANDSCAPE = "CB_ResultPopup_Landscape_Bundle";
inline const QString HAND_BID_SELECTION_POPUP_POTRAIT = "CB_HandBidSelectionPopup_Potrait_Bundle";
inline const QString HAND_BID_SELECTION_POPUP_LANDSCAPE = "CB_HandBidSelectionPopup_Landscape_Bundle";
inline const QString PLAYER_INFO_POPUP = "CB_PlayerInfoPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "CB_LowBalancePopup_Bundle";
} // namespace TKO_PopupNames

/// The portrait or landscape form of a panel.
inline const QString& ByOrientation(bool landscape, const QString& portrait, const QString& landscapeForm)
{
    // Returns one of its arguments by reference, so pass strings that outlive the result, such as
    // the constants above. With landscape true, RESULT_POPUP_PORTRAIT and RESULT_POPUP_LANDSCAPE
    // give "CB_ResultPopup_Landscape_Bundle".
    return landscape ? landscapeForm : portrait;
}

} // namespace TKO_PanelConstants

namespace TKO_AudioConstants {
inline const QString GAMEPLAY_BGM = "GameplayBGM";
inline const QString ROUND_START = "RoundStart";
// Also the sound of a single card thrown onto the table, not just of the deal.
inline const QString DEAL_CARDS = "DealCards";
// Played as a trick's cards fly to its winner.
inline const QString HAND_WON = "HandWon";
inline const QString TURN_TIMER_COUNTDOWN = "TurnTimerCountdown";
inline const QString BID_SELECTION = "HandCountSelect";
inline const QString GAME_WON = "GameWon";
inline const QString GAME_LOSE = "GameLose";
} // namespace TKO_AudioConstants

namespace TKO_GameplayConstants {

/// The own turn ends this many seconds before the server's deadline.
constexpr double TURNBUFFERTIME = 1.0;

namespace TKO_TableConstants::PlayerId {
inline const QString PL1 = "PL1";
inline const QString PL2 = "PL2";
inline const QString PL3 = "PL3";
inline const QString PL4 = "PL4";
} // namespace TKO_TableConstants::PlayerId

namespace TKO_GameStatus {
inline const QString WAITING = "waiting";
inline const QString ROUND_STARTED = "roundStarted";
// Differs from the sound of the same name, "DealCards", in its first letter, so keep the namespace
// in view when using either.
inline const QString DEAL_CARDS = "dealCards";
inline const QString PLAYING = "playing";
inline const QString ROUND_ENDED = "roundEnded";
inline const QString GAME_END = "gameEnd";
// The bid popup closes on a timeout only while the game has this status.
inline const QString HAND_BID = "handBid";
} // namespace TKO_GameStatus

} // namespace TKO_GameplayConstants

namespace TKO_BackendConstants::TKO_RequestEndpoints {
// {0} stands for the table's id: for "T7" the path ends in tableId=T7. QString::arg fills only %1
// and the like, so it leaves this mark untouched.
inline const QString GET_SCOREBOARD = "/history/callbreak/scoreboard?tableId={0}";
} // namespace TKO_BackendConstants::TKO_RequestEndpoints

} // namespace ostrel::callbreak
