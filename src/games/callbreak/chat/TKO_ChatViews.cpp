#include "games/callbreak/chat/TKO_ChatViews.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "games/callbreak/protocol/TKO_SocketConstants.h"

namespace ostrel::callbreak {

using namespace TKO_SocketConstants;

MVK_ISocketConnection& TKO_ChatTable::Connection()
{
    return socketService->Callbreak();
}

QString TKO_ChatTable::TableId() const
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    return table ? table->tableId : QString();
}

games::ChatSeat* TKO_ChatTable::Seat(const QString& sender)
{
    return tableModel->Seat(sender);
}

void TKO_MessageCellMediator::Send(const games::ChatMessageRequestVo& request)
{
    MVK_MessageRequestVo message;
    message.sender = request.sender;
    message.message = QString::number(chatTable->Messages().indexOf(request.message));
    chatTable->Connection().Send(TKO_RequestEndpoints::SEND_MESSAGE, message);
    gameSignals->OnSendMessage.Dispatch();
}

void TKO_EmojiCellMediator::Send(const games::ChatEmojiRequestVo& request)
{
    MVK_EmojiRequestVo emoji;
    emoji.sender = request.sender;
    emoji.emojiIndex = request.emojiIndex;
    chatTable->Connection().Send(TKO_RequestEndpoints::SEND_EMOJI, emoji);
    gameSignals->OnSendEmoji.Dispatch();
}

} // namespace ostrel::callbreak
