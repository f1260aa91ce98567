/*
 * Holds the texts by which the Ludo code names its sounds, endpoints, players, seats, preferences,
 * screens and popups. The variables are inline, so the whole program shares one object for each
 * instead of a copy per source file. Some are references to constants common to several games, and
 * a change to those belongs in the common header.
 */
#pragma once

#include "games/common/gameplay/GameplayConstants.h"

#include <QString>

namespace ostrel::ludo {

namespace KDO_AudioConstants {
// A constant's name and its text often differ, as with OPPONENT_TURN and "TurnChange", so neither
// can be derived from the other.
inline const QString GAMEPLAY_BGM = "GameplayBGM";
inline const QString OPPONENT_TURN = "TurnChange";
inline const QString PAWN_KILL = "KillingPawn";
inline const QString PAWN_MOVEMENT = "PawnMovement";
inline const QString PAWN_REACHED_HOME = "PawnReachHome";
// Bound to the common dice sound, so there is no second text to keep in step.
inline const QString& DICE_ROLL = games::GameplaySounds::DiceRoll;
inline const QString TIMER_GOES_END = "Timer_Goes_End";
inline const QString TIMER_SOUND = "Timer_Sound";
inline const QString GAME_ENTRY = "ShortDong";
inline const QString BET_SELECTION = "Money_selection";
inline const QString GAME_SOUND = "Joining_and_gameplay";
inline const QString WINNING_SOUND = "WinningMain";
inline const QString LOSING_SOUND = "LosingAudio";
} // namespace KDO_AudioConstants

namespace KDO_BackendConstants::KDO_RequestEndpoints {
// No slash stands before the placeholder, so the inserted text must bring its own separator. An
// empty text leaves "/ludo/tournament".
inline const QString TOURNAMENT_LOBBY = "/ludo/tournament{0}";
inline const QString JOINTOURNAMENT_DETAILS = "/ludo/tournament/{0}/join";
inline const QString TOURNAMENT_USER_STATUS = "/ludo/tournament/{0}/userStatus";
inline const QString GET_TOURNAMENT_RESULT = "/ludo/tournament/{0}/finishedRounds";
// Takes two values in this order: 42 and 2 give "/ludo/tournament/42/leaderboard/2".
inline const QString TOURNAMENT_LEADERBOARD = "/ludo/tournament/{0}/leaderboard/{1}";
inline const QString GET_TOURNAMENT_MYRANK = "/ludo/tournament/{0}/myRank";
// The second value is a query parameter, not part of the path: 42 and 3 end in
// "42/checkIfFinished?round=3".
inline const QString GET_TOURNAMENT_COMPLETION_STATUS = "/ludo/tournament/{0}/checkIfFinished?round={1}";
inline const QString GET_TOURNAMENT_ROUND = "/ludo/tournament/{0}/rounds/{1}";
// Has no placeholder, and KDO_SendReportCommand posts to it unchanged.
inline const QString REPORT = "/bug-reports";
} // namespace KDO_BackendConstants::KDO_RequestEndpoints

/// The players of a table, as the server names them.
namespace KDO_PlayerId {
// The numbering starts at 1, so a position counted from zero is one lower than the number in the
// text.
inline const QString PL1 = "PL1";
inline const QString PL2 = "PL2";
inline const QString PL3 = "PL3";
inline const QString PL4 = "PL4";
} // namespace KDO_PlayerId

/// The corners of the screen: left or right, top or bottom.
namespace KDO_SeatId {
// The first letter gives the side and the second the height, so LBSeat is the bottom left corner.
inline const QString RTSeat = "RTSeat";
inline const QString RBSeat = "RBSeat";
inline const QString LTSeat = "LTSeat";
inline const QString LBSeat = "LBSeat";
} // namespace KDO_SeatId

namespace KDO_SceneNames {
inline const QString Game = "Ludo";
} // namespace KDO_SceneNames

/// Keys of plain values in the device's preferences.
namespace KDO_PreferenceKeys {
// The references share their key with the common gameplay code, so a value written under one of
// them is the same value there.
inline const QString& IsPlaying = games::GameplayPreferenceKeys::IsPlaying;
inline const QString& IsMatching = games::GameplayPreferenceKeys::IsMatching;
// The key finds what is already stored on a device, so changing its text would lose the player's
// saved colour. The lobby view writes the number as decimal text, such as "0".
inline const QString PawnColor = "NormalLudoGotiColor"; ///< A text: the colour's number or name.
inline const QString& DarkMode = games::GameplayPreferenceKeys::DarkMode;
inline const QString& PawnGotKilled = games::GameplayPreferenceKeys::PawnGotKilled;
inline const QString& PawnReachedHome = games::GameplayPreferenceKeys::PawnReachedHome;
} // namespace KDO_PreferenceKeys

// Being inline, this namespace can be left out by callers: the lobby mediator writes
// KDO_PopupNames::PAWN_SELECTION_POPUP directly.
inline namespace KDO_PanelConstants {

namespace KDO_ScreenNames {
// These texts are passed as panel names, so the prefix and the "_Bundle" ending are part of the
// name.
inline const QString LOBBY_SCREEN = "KDO_LobbyScreen_Bundle";
inline const QString GAMEPLAY_SCREEN = "KDO_GameplayScreen_Bundle";
inline const QString TOURNAMENT_WAITING_SCREEN = "KDO_TournamentRoundWaitingScreen_Bundle";
inline const QString JOINWAITING_SCREEN = "KDO_JoinWaitingScreen_Bundle";
inline const QString WINNER_SCREEN = "KDO_WinnerScreen_Bundle";
inline const QString LOST_SCREEN = "KDO_LostScreen_Bundle";
inline const QString TOURNAMENT_LOST_SCREEN = "KDO_TournamentLostScreen_Bundle";
inline const QString TOURNAMENT_WINNING_SCREEN = "KDO_TournamentWinningScreen_Bundle";
// The text lacks the word "Tournament" that its neighbours carry, so it cannot be built from the
// constant's name.
inline const QString TOURNAMENT_BINGO_SCREEN = "KDO_BingoScreen_Bundle";
inline const QString ON_GOING_SEARCH_SCREEN = "KDO_OngoingSearchScreen_Bundle";
} // namespace KDO_ScreenNames

namespace KDO_PopupNames {
inline const QString TOURNAMENT_DETAILS_POPUP = "KDO_TournamentDetailsPopup_Bundle";
// The constant speaks of winnings and the text of winners; search for both when tracing this
// popup.
inline const QString TOURNAMENT_WINNINGS_POPUP = "KDO_TournamentWinnersPopup_Bundle";
inline const QString TOURNAMENT_RESULT_POPUP = "KDO_TournamentResultPopup_Bundle";
inline const QString TOURNAMENT_LEADERBOARD_POPUP = "KDO_TournamentLeaderboardPopup_Bundle";
inline const QString TOURNAMENT_DETAILS_SHARE_POPUP = "KDO_TournamentDetailsSharePopup_Bundle";
inline const QString TOURNAMENT_FILTER_POPUP = "KDO_TournamentFilterPopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "KDO_PlayerInfoPopup_Bundle";
inline const QString PAWN_SELECTION_POPUP = "KDO_PawnSelectionPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "KDO_LowBalancePopup_Bundle";
} // namespace KDO_PopupNames

} // namespace KDO_PanelConstants

} // namespace ostrel::ludo
