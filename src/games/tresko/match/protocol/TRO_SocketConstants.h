/*
 * Names the socket messages in two sets, those the client sends and those it receives. Both sets
 * use some of the same names for different texts, such as Pack for "pack" and "playerPack", so the
 * namespace decides as much as the name. Buy-ins and rebuys run the other way round from the rest:
 * the server asks, and the client's answer stands among the requests.
 */
#pragma once

#include <QString>

namespace ostrel::tresko {

namespace TRO_SocketConstants::TRO_RequestEndpoints {
inline const QString GetUserCount = "getUserCount";
inline const QString JoinTable = "joinTable";
inline const QString LeaveWaitingTable = "leaveWaitingTable";
// The client's answer to "buyInReq", which is why a response is listed as a request.
inline const QString BuyInResponse = "buyInRes";
inline const QString Pack = "pack";
inline const QString Raise = "raise";
inline const QString See = "see";
inline const QString Chaal = "chaal";
inline const QString AllIn = "allin";
inline const QString Sideshow = "sideshow";
// Carries the yes or no to a side show that was asked for; Sideshow above is the asking.
inline const QString SideshowChoice = "sideshowRes";
inline const QString Showdown = "showdown";
inline const QString SendMessage = "sendMessage";
inline const QString SendEmoji = "sendEmoji";
inline const QString LeaveTable = "leaveTable";
// Answers "rebuyReq". The same name among the responses is "playerRebuy", which brings the
// player's new stack.
inline const QString RebuyResponse = "rebuyRes";
inline const QString ForceReconnect = "forceReconnect";
inline const QString CheckIfJoined = "checkIfJoined";
} // namespace TRO_SocketConstants::TRO_RequestEndpoints

namespace TRO_SocketConstants::TRO_ResponseEndpoints {
inline const QString GetUserCount = "allUserCount";
inline const QString TableUserCount = "userCount";
inline const QString LeaveWaitingTable = "leaveWaitingTableRes";
inline const QString BuyInRequest = "buyInReq";
inline const QString MatchingTimeout = "matchingTimeout";
inline const QString PlayerJoined = "playerJoined";
inline const QString JoinTable = "joinTableRes";
inline const QString RoundStarted = "roundStarted";
inline const QString InitialBet = "initialBet";
inline const QString DealCards = "dealCards";
inline const QString TurnTimeout = "turnTimeout";
inline const QString Pack = "playerPack";
inline const QString Raise = "playerRaise";
// Its record holds only the id of the player who looked; the cards come separately, in SeenCards.
inline const QString See = "playerSeeCard";
inline const QString SeenCards = "seeCardRes";
inline const QString Chaal = "playerChaal";
inline const QString AllIn = "playerAllin";
inline const QString SideshowStart = "sideshowStart";
inline const QString SideshowAccepted = "sideshowAccepted";
inline const QString SideshowRejected = "sideshowRejected";
inline const QString SideshowResult = "sideshowResult";
inline const QString RevealCards = "revealCards";
// The same text as the request, so only the direction tells the two apart.
inline const QString Showdown = "showdown";
inline const QString DeliverMessage = "deliverMessage";
inline const QString DeliverEmoji = "deliverEmoji";
inline const QString LeaveTable = "playerLeftTable";
inline const QString RoundEnded = "roundEnded";
// Equal to the GameEnd game state, and shorter than its own name suggests.
inline const QString GameEnded = "gameEnd";
inline const QString RebuyRequest = "rebuyReq";
inline const QString RebuyResponse = "playerRebuy";
inline const QString CheckIfJoined = "checkIfJoinedRes";
inline const QString Maintenance = "maintenance";
} // namespace TRO_SocketConstants::TRO_ResponseEndpoints

} // namespace ostrel::tresko
