/*
 * Names the socket events of the card table as shared strings, split by direction: one namespace
 * for what the client sends, one for what it receives. Several names, such as JOIN_TABLE, stand in
 * both with different text, so the inner namespace decides which event is meant.
 */
#pragma once

#include <QString>

namespace ostrel::callbreak::TKO_SocketConstants {

namespace TKO_RequestEndpoints {
inline const QString GET_USER_COUNT = "getUserCount";
inline const QString JOIN_TABLE = "joinTable";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTable";
inline const QString LEAVE_TABLE = "leaveTable";
inline const QString FORCE_RECONNECT = "forceReconnect";
inline const QString CHECK_IF_JOINED = "checkIfJoined";
inline const QString HAND_BID = "handBid";
inline const QString THROW_CARD = "throwCard";
// The text on the wire is plain "scoreboard", without the "get" of the constant's name.
inline const QString GET_SCOREBOARD = "scoreboard";
inline const QString SEND_MESSAGE = "sendMessage";
inline const QString SEND_EMOJI = "sendEmoji";
} // namespace TKO_RequestEndpoints

namespace TKO_ResponseEndpoints {
// Requested as "getUserCount" but answered as "allUserCount"; an answer's text cannot be derived
// by adding "Res" to the request.
inline const QString GET_USER_COUNT = "allUserCount";
inline const QString TABLE_USER_COUNT = "userCount";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTableRes";
inline const QString JOIN_TABLE = "joinTableRes";
// Differs from LEFTTABLE_RES below, although both events carry the same record,
// TKO_LeaveTableResponseVo.
inline const QString LEAVE_TABLE = "playerLeftTable";
inline const QString CHECK_IF_JOINED = "checkIfJoinedRes";
inline const QString MAINTENANCE = "maintenance";
inline const QString PLAYER_JOINED = "playerJoined";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString ROUND_ENDED = "roundEnded";
inline const QString MATCHING_TIMEOUT = "matchingTimeoutRes";
inline const QString DEAL_CARDS = "dealCards";
inline const QString HAND_BID_TURN = "handBidTurn";
inline const QString HAND_BID_RES = "handBidRes";
inline const QString PLAYER_TURN_RES = "playerTurnRes";
inline const QString THROW_CARD_RES = "throwCardRes";
inline const QString HAND_ENDED = "handEnded";
inline const QString SCOREBOARD_RES = "scoreboardRes";
inline const QString GAME_ENDED = "gameEnded";
inline const QString LEFTTABLE_RES = "leftTableRes";
inline const QString DELIVER_MESSAGE = "deliverMessage";
inline const QString DELIVER_EMOJI = "deliverEmoji";
} // namespace TKO_ResponseEndpoints

} // namespace ostrel::callbreak::TKO_SocketConstants
