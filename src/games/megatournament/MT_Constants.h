/*
 * Holds the fixed texts the module shares with its server, sounds, panels, scene and board,
 * grouped in nested namespaces by use. The same short name can stand in two groups with different
 * texts, so a use must be qualified by its namespace. Being inline, each constant is one object
 * shared by all the sources that include this header. Texts with {0} are templates that have to be
 * filled before use.
 */
#pragma once

#include <QString>

namespace ostrel::megatournament {

/// The module's game id, which is also the id of its connection.
inline const QString MT_GameId = "ZizeDureVuzavorive";

/// The events of the mega tournament's connection.
namespace MT_SocketConstants {

namespace MT_RequestEndpoints {
// The request texts are the event names that go over the socket, so changing one without the
// server breaks that request. TournamentRequestFailed hands one of these entries to its listeners,
// which makes them identifiers inside the client too.
inline const QString GetUserCount = "getUserCount";
inline const QString InitiateTournamentGame = "playTournamentGame";
inline const QString ReadyToStart = "readyToStart";
inline const QString RollDiceReq = "rollDice";
inline const QString MovePawnReq = "movePawn";
inline const QString SkipTurn = "skipTurn";
inline const QString LeaveTableReq = "leaveTable";
inline const QString RequestLastEvent = "getLastGameEvent";
inline const QString ForceReconnect = "forceReconnect";
// The response group has an entry of the same name, but with the text "notJoined"; mixing up the
// two namespaces compiles and yields the wrong event.
inline const QString CheckIfJoined = "checkIfJoined";
} // namespace MT_RequestEndpoints

namespace MT_ResponseEndpoints {
inline const QString TournamentGameStarted = "tournamentGameStarted";
inline const QString Exception = "exception";
inline const QString ReadyToStartAck = "readyToStartAck";
inline const QString RollDiceRes = "rollDiceRes";
inline const QString NextRes = "next";
inline const QString MovePawnRes = "movePawnRes";
inline const QString GameCompleted = "gameFinished";
inline const QString ReconnectGame = "reconnectGame";
inline const QString MegaBonusEvent = "remainingMovesBonus";
inline const QString LeaveWaitingTableRes = "leaveWaitingTableRes";
inline const QString RecentWinner = "recentWinners";
inline const QString CheckIfJoined = "notJoined";
// Arrives at the screens through OnTournamentForceTerminated; the details popup closes on it if
// the id is its own tournament's.
inline const QString TournamentTerminatedRes = "tournamentForceTerminated";
} // namespace MT_ResponseEndpoints

} // namespace MT_SocketConstants

namespace MT_BackendConstants::MT_RequestEndpoints {
// No slash stands before {0}, so the filled-in text must bring its own separator: "?page=1" gives
// "/ludo/mega-tournament?page=1".
inline const QString TOURNAMENT_LOBBY = "/ludo/mega-tournament{0}";
// Here the slash is part of the template, so a bare id is enough: "42" gives
// "/ludo/mega-tournament/42".
inline const QString GET_TOURNAMENT_BY_ID = "/ludo/mega-tournament/{0}";
inline const QString TOURNAMENT_LEADERBOARD = "/ludo/mega-tournament/{0}/leaderboard";
} // namespace MT_BackendConstants::MT_RequestEndpoints

namespace MT_AudioConstants {
inline const QString PAWN_KILL = "KillingPawn";
inline const QString PAWN_MOVEMENT = "PawnMovement";
inline const QString PAWN_REACHED_HOME = "PawnReachHome";
inline const QString DICE_ROLL = "DiceRolling";
// Played by the seat's mediator each time its view raises TimerChanged.
inline const QString TIMER_GOES_END = "Timer_Goes_End";
inline const QString GAME_ENTRY = "ShortDong";
inline const QString WINNING_SOUND = "WinningMain";
} // namespace MT_AudioConstants

namespace MT_PanelConstants {
namespace MT_ScreenNames {
inline const QString GAMEPLAY_SCREEN = "MT_GameplayScreen_Bundle";
inline const QString LobbyScreen = "MT_LobbyScreen_Bundle";
inline const QString GameoverScreen = "MT_GameoverScreen_Bundle";
} // namespace MT_ScreenNames
namespace MT_PopupNames {
inline const QString TOURNAMENT_WINNINGS_POPUP = "MT_TournamentWinnersPopup_Bundle";
inline const QString PLAYER_INFO_POPUP = "MT_PlayerInfoPopup_Bundle";
inline const QString LOW_BALANCE_POPUP = "MT_LowBalancePopup_Bundle";
inline const QString TournamentDetailsPopup = "MT_TournamentDetailsPopup_Bundle";
inline const QString TournamentSharePopup = "MT_TournamentDetailsSharePopup_Bundle";
inline const QString LeaderboardPopup = "MT_TournamentLeaderboardPopup_Bundle";
inline const QString LeaderboardEntriesPopup = "MT_TournamentLeaderboardEntriesPopup_Bundle";
} // namespace MT_PopupNames
} // namespace MT_PanelConstants

namespace MT_SceneNames {
inline const QString Game = "VidoVero";
} // namespace MT_SceneNames

namespace MT_PlayerId {
// The score board follows this player id alone: MT_PlayerMediator ignores move answers on the
// views of the others.
inline const QString PL1 = "PL1";
inline const QString PL2 = "PL2";
inline const QString PL3 = "PL3";
inline const QString PL4 = "PL4";
} // namespace MT_PlayerId

namespace MT_SeatId {
inline const QString RTSeat = "RTSeat";
inline const QString RBSeat = "RBSeat";
inline const QString LTSeat = "LTSeat";
inline const QString LBSeat = "LBSeat";
} // namespace MT_SeatId

namespace MT_BaseCellId {
inline const QString B100 = "B100";
inline const QString B200 = "B200";
inline const QString B300 = "B300";
inline const QString B400 = "B400";
} // namespace MT_BaseCellId

} // namespace ostrel::megatournament
