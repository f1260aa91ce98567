#pragma once

#include <QString>

namespace ostrel::handcricket {

namespace HC_SocketConstants {

/// The events that the client sends.
namespace HC_RequestEndpoints {
inline const QString GET_USER_COUNT = "getUserCount";
inline const QString JOIN_TABLE = "joinTable";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTable";
inline const QString BAT = "bat";
inline const QString BOWL = "bowl";
inline const QString LEAVE_TABLE = "leaveTable";
inline const QString SEND_MESSAGE = "sendMessage";
inline const QString SEND_EMOJI = "sendEmoji";
inline const QString FLUSH_REDIS = "flushRedis";
inline const QString FORCE_RECONNECT = "forceReconnect";
inline const QString CHECK_IF_JOINED = "checkIfJoined";
inline const QString SKIP_TURN = "skipTurn";
} // namespace HC_RequestEndpoints

/// The events that the client hears.
namespace HC_ResponseEndpoints {
inline const QString GET_USER_COUNT = "allUserCount";
inline const QString TABLE_USER_COUNT = "userCount";
inline const QString JOIN_TABLE = "joinTableRes";
inline const QString PLAYER_JOINED = "playerJoined";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTableRes";
inline const QString MATCHING_TIMEOUT = "matchingTimeout";
inline const QString INNING_STARTED = "inningStarted";
inline const QString TURN_START = "turnStart";
inline const QString TURN_END = "turnEnd";
inline const QString LEAVE_TABLE = "playerLeft";
inline const QString GAME_ENDED = "gameEnd";
inline const QString DELIVER_MESSAGE = "deliverMessage";
inline const QString DELIVER_EMOJI = "deliverEmoji";
inline const QString CHECK_IF_JOINED = "checkIfJoinedRes";
inline const QString TURN_SKIPPED = "turnSkipped";
inline const QString MAINTENANCE = "maintenance";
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
