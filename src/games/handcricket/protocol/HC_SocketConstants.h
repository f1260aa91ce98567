#pragma once

#include <QString>

namespace ostrel::handcricket {

namespace HC_SocketConstants {

/// The events that the client sends.
namespace HC_RequestEndpoints {
inline const QString GetUserCount = "getUserCount";
inline const QString JoinTable = "joinTable";
inline const QString LeaveWaitingTable = "leaveWaitingTable";
inline const QString Bat = "bat";
inline const QString Bowl = "bowl";
inline const QString LeaveTable = "leaveTable";
inline const QString SendMessage = "sendMessage";
inline const QString SendEmoji = "sendEmoji";
inline const QString FlushRedis = "flushRedis";
inline const QString ForceReconnect = "forceReconnect";
inline const QString CheckIfJoined = "checkIfJoined";
inline const QString SkipTurn = "skipTurn";
} // namespace HC_RequestEndpoints

/// The events that the client hears.
namespace HC_ResponseEndpoints {
inline const QString GetUserCount = "allUserCount";
inline const QString TableUserCount = "userCount";
inline const QString JoinTable = "joinTableRes";
inline const QString PlayerJoined = "playerJoined";
inline const QString LeaveWaitingTable = "leaveWaitingTableRes";
inline const QString MatchingTimeout = "matchingTimeout";
inline const QString InningStarted = "inningStarted";
inline const QString TurnStart = "turnStart";
inline const QString TurnEnd = "turnEnd";
inline const QString LeaveTable = "playerLeft";
inline const QString GameEnded = "gameEnd";
inline const QString DeliverMessage = "deliverMessage";
inline const QString DeliverEmoji = "deliverEmoji";
inline const QString CheckIfJoined = "checkIfJoinedRes";
inline const QString TurnSkipped = "turnSkipped";
inline const QString Maintenance = "maintenance";
} // namespace HC_ResponseEndpoints

} // namespace HC_SocketConstants

/// No REST paths of its own: the shared lobby fetches the configuration, and the game speaks over its socket.
namespace HC_BackendConstants::HC_RequestEndpoints {
} // namespace HC_BackendConstants::HC_RequestEndpoints

/// The `status` of a reconnection.
namespace HC_GameplayConstants::HC_GameStatus {
inline const QString WAITING = "waiting";
inline const QString START_GAME = "started";
inline const QString ONGOING = "ongoing";
inline const QString GAME_END = "gameEnd";
} // namespace HC_GameplayConstants::HC_GameStatus

} // namespace ostrel::handcricket
