#pragma once

#include <QString>

namespace ostrel::tresko {

namespace TRO_SocketConstants::TRO_RequestEndpoints {
inline const QString GET_USER_COUNT = "getUserCount";
inline const QString JOIN_TABLE = "joinTable";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTable";
inline const QString BUY_IN_RESPONSE = "buyInRes";
inline const QString PACK = "pack";
inline const QString RAISE = "raise";
inline const QString SEE = "see";
inline const QString CHAAL = "chaal";
inline const QString ALL_IN = "allin";
inline const QString SIDESHOW = "sideshow";
inline const QString SIDESHOW_CHOICE = "sideshowRes";
inline const QString SHOWDOWN = "showdown";
inline const QString SEND_MESSAGE = "sendMessage";
inline const QString SEND_EMOJI = "sendEmoji";
inline const QString LEAVE_TABLE = "leaveTable";
inline const QString REBUY_RESPONSE = "rebuyRes";
inline const QString FORCE_RECONNECT = "forceReconnect";
inline const QString CHECK_IF_JOINED = "checkIfJoined";
} // namespace TRO_SocketConstants::TRO_RequestEndpoints

namespace TRO_SocketConstants::TRO_ResponseEndpoints {
inline const QString GET_USER_COUNT = "allUserCount";
inline const QString TABLE_USER_COUNT = "userCount";
inline const QString LEAVE_WAITING_TABLE = "leaveWaitingTableRes";
inline const QString BUY_IN_REQUEST = "buyInReq";
inline const QString MATCHING_TIMEOUT = "matchingTimeout";
inline const QString PLAYER_JOINED = "playerJoined";
inline const QString JOIN_TABLE = "joinTableRes";
inline const QString ROUND_STARTED = "roundStarted";
inline const QString INITIAL_BET = "initialBet";
inline const QString DEAL_CARDS = "dealCards";
inline const QString TURN_TIMEOUT = "turnTimeout";
inline const QString PACK = "playerPack";
inline const QString RAISE = "playerRaise";
inline const QString SEE = "playerSeeCard";
inline const QString SEEN_CARDS = "seeCardRes";
inline const QString CHAAL = "playerChaal";
inline const QString ALL_IN = "playerAllin";
inline const QString SIDESHOW_START = "sideshowStart";
inline const QString SIDESHOW_ACCEPTED = "sideshowAccepted";
inline const QString SIDESHOW_REJECTED = "sideshowRejected";
inline const QString SIDESHOW_RESULT = "sideshowResult";
inline const QString REVEAL_CARDS = "revealCards";
inline const QString SHOWDOWN = "showdown";
inline const QString DELIVER_MESSAGE = "deliverMessage";
inline const QString DELIVER_EMOJI = "deliverEmoji";
inline const QString LEAVE_TABLE = "playerLeftTable";
inline const QString ROUND_ENDED = "roundEnded";
inline const QString GAME_ENDED = "gameEnd";
inline const QString REBUY_REQUEST = "rebuyReq";
inline const QString REBUY_RESPONSE = "playerRebuy";
inline const QString CHECK_IF_JOINED = "checkIfJoinedRes";
inline const QString MAINTENANCE = "maintenance";
} // namespace TRO_SocketConstants::TRO_ResponseEndpoints

} // namespace ostrel::tresko
