/*
 * Lists the event names of the Rummy connection exactly as they go over the wire, requests in one
 * namespace and responses in another. Some constants have the same name in both but a different
 * value, as JOIN_TABLE is "joinTable" in one and "joinTableRes" in the other, so they need their
 * namespace in front.
 */
#pragma once

#include <QString>

namespace ostrel::rummy::MYO_SocketConstants {

/// The events that the client emits on the Rummy connection.
namespace MYO_RequestEndpoints {
inline const QString GET_USER_COUNT = "getUserCount";
inline const QString JOIN_TABLE = "joinTable";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTable";
inline const QString DRAW_CARD = "drawReq";
inline const QString DISCARD = "discardReq";
inline const QString DECLARE = "declareReq";
// Carries the same record as "groupReq", but its groups go with a null groupState.
inline const QString FINISH_DELARE = "finishReq";
inline const QString DROP = "dropReq";
inline const QString SEND_MESSAGE = "sendMessage";
inline const QString SEND_EMOJI = "sendEmoji";
// The result popup also compares this name with the cause of a socket exception, to recognise a
// refused leave request.
inline const QString LEAVE_TABLE = "leaveTable";
/// Declared only: nothing sends it.
inline const QString FLUSH = "flush";
inline const QString GROUP_CARD = "groupReq";
} // namespace MYO_RequestEndpoints

/// The events that the client listens to.
namespace MYO_ResponseEndpoints {
inline const QString GET_USER_COUNT = "allUserCount";
inline const QString TABLE_USER_COUNT = "userCount";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTableRes";
inline const QString MATCHING_TIME = "matchingTime";
inline const QString MATCHING_TIMEOUT = "matchingTimeout";
inline const QString PLAYER_JOINED = "playerJoined";
inline const QString JOIN_TABLE = "joinTableRes";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString DEAL_CARDS = "dealCards";
inline const QString PLAYER_TURN_RES = "playerTurnRes";
inline const QString DRAW_CARD_RES = "drawRes";
inline const QString DISCARD_RES = "discardRes";
inline const QString DECLARE_RES = "declareRes";
// Shares its record with "roundEnded"; the gameStatus inside tells whether others are still
// finishing or the result is final.
inline const QString FINISH_DELARE_RES = "finishRes";
inline const QString DROP_RES = "dropRes";
inline const QString DELIVER_MESSAGE = "deliverMessage";
inline const QString DELIVER_EMOJI = "deliverEmoji";
// Has the same record as "leftTableRes" and "leaveWaitingTableRes", whose playerId names who left.
inline const QString LEAVE_TABLE = "playerLeftTable";
inline const QString LEFTTABLE_RES = "leftTableRes";
inline const QString ROUND_ENDED = "roundEnded";
/// Declared only: nothing listens.
inline const QString GAME_ENDED = "gameEnd";
inline const QString GROUP_CARD_RES = "groupRes";
inline const QString CLOSE_DECK_SHUFFLE = "reshuffleCloseDeck";
inline const QString MAINTENANCE = "maintenance";
inline const QString SEAT_REARRANGE = "rearrangeSeats";
} // namespace MYO_ResponseEndpoints

} // namespace ostrel::rummy::MYO_SocketConstants
