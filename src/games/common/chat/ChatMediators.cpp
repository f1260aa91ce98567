#include "games/common/chat/ChatMediators.h"

#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketConnection.h"

namespace ostrel::games {

void ChatBarMediator::OnRegister()
{
    for (const QString& message : chatTable->Messages())
        view->GenrateMessageView(message);
    chatTable->SetBar(view);
    Listen(appSignals->UpdateInternal, view.Get(), &ChatBarView::UpdateInternal);
    const auto coolDown = [this](Picture* filler) {
        return [this, filler](const QString& sender) {
            if (sender == chatTable->MyPlayerId())
                view->StartCoolDown(filler);
        };
    };
    Listen(chatTable->MessageDelivered, coolDown(view->messageTimeoutFillerImage));
    Listen(chatTable->EmojiDelivered, coolDown(view->emojiTimeoutFillerImage));
}

void ChatMessageMediator::OnRegister()
{
    Listen(view->MessageClick, &ChatMessageMediator::OnMessageClicked);
}

void ChatMessageMediator::OnMessageClicked()
{
    MVK_Debug::Log("On Message Clicked with msg => " + view->GetMessage());
    if (ChatBarView* bar = chatTable->Bar())
        bar->ClosePanels();
    ChatMessageRequestVo request;
    request.sender = chatTable->MyPlayerId();
    request.message = view->GetMessage();
    request.tableId = chatTable->TableId();
    request.namesTable = chatTable->NamesTable();
    Send(request);
}

void ChatMessageMediator::Send(const ChatMessageRequestVo& request)
{
    chatTable->Connection().Send(MVK_ChatEvents::SEND_MESSAGE, request);
}

void ChatEmojiMediator::OnRegister()
{
    Listen(view->EmojiClick, &ChatEmojiMediator::OnEmojiClicked);
}

void ChatEmojiMediator::OnEmojiClicked()
{
    MVK_Debug::LogFormat("On Emoji Clicked with msg => {0}", view->emojiIndex);
    if (ChatBarView* bar = chatTable->Bar())
        bar->ClosePanels();
    ChatEmojiRequestVo request;
    request.sender = chatTable->MyPlayerId();
    request.emojiIndex = view->emojiIndex;
    request.tableId = chatTable->TableId();
    request.namesTable = chatTable->NamesTable();
    Send(request);
}

void ChatEmojiMediator::Send(const ChatEmojiRequestVo& request)
{
    chatTable->Connection().Send(MVK_ChatEvents::SEND_EMOJI, request);
}

} // namespace ostrel::games
