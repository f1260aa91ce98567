#pragma once

#include <QString>

namespace ostrel::snakesandladders {

namespace SNL_SocketConstants {

/// The events that the client sends.
namespace SNL_RequestEndpoints {
inline const QString GET_USER_COUNT = "getUserCount";
inline const QString JOIN_TABLE = "joinTable";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTable";
inline const QString SEND_MESSAGE = "sendMessage";
inline const QString SEND_EMOJI = "sendEmoji";
inline const QString LEAVE_TABLE = "leaveTable";
inline const QString ROLL_DICE = "rollDice";
inline const QString MOVE_PAWN = "movePawn";
inline const QString SKIP_TURN = "skipTurn";
inline const QString FORCE_RECONNECT = "forceReconnect";
inline const QString CHECK_IF_JOINED = "checkIfJoined";
} // namespace SNL_RequestEndpoints

/// The events that the client hears.
namespace SNL_ResponseEndpoints {
inline const QString GET_USER_COUNT = "allUserCount";
inline const QString TABLE_USER_COUNT = "userCount";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTableRes";
inline const QString MATCHING_TIMEOUT = "matchingTimeout";
inline const QString PLAYER_JOINED = "playerJoined";
inline const QString START_GAME = "startGameRes";
inline const QString JOIN_TABLE = "joinTableRes";
inline const QString DELIVER_MESSAGE = "deliverMessage";
inline const QString DELIVER_EMOJI = "deliverEmoji";
inline const QString LEAVE_TABLE = "playerLeft";
inline const QString GAME_ENDED = "gameEnd";
inline const QString NEXT = "next";
inline const QString ROLLED_DICE = "rollDiceRes";
inline const QString MOVE_PAWN = "movePawnRes";
inline const QString TURN_SKIPPED = "turnSkipped";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString CHECK_IF_JOINED = "checkIfJoinedRes";
inline const QString MAINTENANCE = "maintenance";
} // namespace SNL_ResponseEndpoints

} // namespace SNL_SocketConstants

/// No REST paths of its own: the configuration and the history come through the application's requests, and the
/// game speaks over its socket.
namespace SNL_BackendConstants::SNL_RequestEndpoints {
} // namespace SNL_BackendConstants::SNL_RequestEndpoints

/// The `status` of a reconnection.
namespace SNL_GameplayConstants::SNL_GameStatus {
inline const QString WAITING = "waiting";
inline const QString START_GAME = "started";
inline const QString ONGOING = "ongoing";
inline const QString GAME_END = "gameEnd";
} // namespace SNL_GameplayConstants::SNL_GameStatus

} // namespace ostrel::snakesandladders
