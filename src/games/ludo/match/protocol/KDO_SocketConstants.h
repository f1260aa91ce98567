/*
 * Names the events that travel over the Ludo connection, split into those the client sends and
 * those it receives. The C++ name and the text often differ, as with FindTableReq, which is
 * "joinTable", so search for both. The text is the contract with the server, and a changed letter
 * still compiles. TableEvents is built from the response names and from chat's, so it has to stay
 * below them to be initialised after them.
 */
#pragma once

#include "core/session/ChatRecords.h"

#include <QStringList>

/// The events of the Ludo connection.
namespace ostrel::ludo::KDO_SocketConstants {

namespace KDO_RequestEndpoints {
inline const QString CheckIfJoined = "checkIfJoined";
inline const QString FindTableReq = "joinTable";
inline const QString RollDiceReq = "rollDice";
inline const QString MovePawnReq = "movePawn";
inline const QString SkipTurn = "skipTurn";
inline const QString LeaveTableReq = "leaveTable";
inline const QString LeaveWaitingTableReq = "leaveWaitingTable";
inline const QString ChangeTable = "changeTable";
inline const QString RequestLastEvent = "getLastGameEvent";
// Goes with a table id, whereas the tournament request below goes with a tournament id.
inline const QString ForceReconnect = "forceReconnect";
inline const QString ForceReconnectTournament = "forceReconnectTournament";
inline const QString IgnoreTournament = "ignoreTournament";
inline const QString GetPlayerLeftListReq = "getLeftPlayerList";
inline const QString SubscribeMatchingTable = "subscribeMatchingTableList";
inline const QString UnsubscribeMatchingTable = "unsubscribeMatchingTableList";
} // namespace KDO_RequestEndpoints

namespace KDO_ResponseEndpoints {
// A response added to this list does not join TableEvents by itself. Add it there too if the match
// needs it while its scene loads.
inline const QString RollDiceRes = "rollDiceRes";
inline const QString NextRes = "next";
inline const QString MovePawnRes = "movePawnRes";
inline const QString GameDiscarded = "discardGame";
inline const QString GetMatchingTables = "matchingTables";
inline const QString ReconnectJoinWaiting = "reconnectedWaiting";
// Names the player and the table, whereas leaveWaitingTableRes carries just a status.
inline const QString LeaveTableRes = "playerLeftTable";
inline const QString LeaveWaitingTableRes = "leaveWaitingTableRes";
inline const QString GameCompleted = "gameFinished";
// Part of TableEvents, unlike the tournament events further down.
inline const QString RoundFinished = "roundFinished";
inline const QString FindTableRes = "joinTableRes";
inline const QString NewUserJoinedTable = "usersJoinedTable";
inline const QString TableTimeout = "tableTimeout";
inline const QString NotJoined = "notJoined";
inline const QString PlayerLeftListRes = "leftPlayerList";
inline const QString TournamentTerminatedRes = "tournamentForceTerminated";
inline const QString TournamentWillStartRes = "tournamentWillStart";
inline const QString TournamentRoundWillStart = "roundWillStart";
inline const QString ReconnectTournamentRes = "reconnectTournament";
inline const QString TournamentUpdated = "tournamentChanged";
// The same text as the request IgnoreTournament, so only the direction tells them apart. The
// incoming event has the tournament's id and name, the player's answer just the id.
inline const QString IgnoreTournamentRes = "ignoreTournament";
inline const QString TournamentFinished = "tournamentFinished";

/// What the match's gate takes, which is kept for the match while its scene loads. Chat's events are every game's.
inline const QStringList TableEvents{RollDiceRes,
                                     NextRes,
                                     MovePawnRes,
                                     GameDiscarded,
                                     LeaveTableRes,
                                     GameCompleted,
                                     RoundFinished,
                                     MVK_ChatEvents::DeliverMessage,
                                     MVK_ChatEvents::DeliverEmoji};
} // namespace KDO_ResponseEndpoints

} // namespace ostrel::ludo::KDO_SocketConstants
