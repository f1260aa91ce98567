/*
 * Carries chat both ways between the match's signals and the socket. The two request commands
 * parse the signal's data and send it over the Ludo connection. The two delivery commands look up
 * the sender's seat in the board model and show the message or emoji there.
 */
#include "games/ludo/chat/KDO_ChatCommands.h"

#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/ludo/board/KDO_IBoardModel.h"
#include "games/ludo/chat/KDO_ChatViews.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"
#include "games/ludo/match/protocol/KDO_SocketConstants.h"

namespace ostrel::ludo {

using MVK_SignalDataParser::Parse;
namespace Requests = KDO_SocketConstants::KDO_RequestEndpoints;

void KDO_MessageReqCommand::Execute()
{
    MVK_Debug::Log("Send Message Reqest MVK_Command");
    socketService->Ludo().Send(Requests::SendMessageReq, Parse<KDO_MessgaeReqVo>(data, 0));
}

void KDO_EmojiReqCommand::Execute()
{
    MVK_Debug::Log("Send Emoji Reqest MVK_Command");
    socketService->Ludo().Send(Requests::SendEmojiReq, Parse<KDO_EmojiReqVo>(data, 0));
}

void KDO_DeliveredMessageCommand::Execute()
{
    const auto delivery = Parse<KDO_MessgaeResVo>(data, 0);
    MVK_Debug::Log("Delivered Message Response MVK_Command");
    MVK_Debug::Log(ToJson(delivery));
    // Without a seat for the sender there is nowhere to show the message, so it is logged and
    // dropped.
    if (KDO_PlayerSeat* seat = boardModel->GetSeat(delivery.sender))
        seat->SetMessageText(delivery.message);
    else
        LogError("Execute", "Unknown sender '{0}'", delivery.sender);
}

void KDO_DeliveredEmojiCommand::Execute()
{
    const auto delivery = Parse<KDO_EmojiResVo>(data, 0);
    MVK_Debug::Log("Delivered Emoji Response MVK_Command");
    MVK_Debug::Log(ToJson(delivery));
    KDO_PlayerSeat* seat = boardModel->GetSeat(delivery.sender);
    // The delivery holds only an index, which is turned into the emoji's text here; an empty text
    // counts as an unknown emoji.
    const QString emoji = boardModel->Chat->Emoji(delivery.emojiIndex);
    // Either failure leaves the seat as it was, and the log gives both sender and index.
    if (seat && !emoji.isEmpty())
        seat->SetEmoji(emoji);
    else
        LogError("Execute", "Unknown sender '{0}' or emoji {1}", delivery.sender, delivery.emojiIndex);
}

} // namespace ostrel::ludo
