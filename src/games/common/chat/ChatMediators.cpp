/*
 * Joins the chat views to the table. A click in the bar's panels or in a popup cell becomes a
 * request filled in from the table and sent over its connection. For the popup, a successful send
 * then raises the table's `MessageSent` or `EmojiSent`, to which the popup mediator listens in
 * order to close the popup and start its ring. The bar instead waits for the delivery of the
 * player's own message before it cools down. The popup mediator also serves as the list's
 * delegate, so its row counts must agree with how `ChatRowView` fills its cells.
 */
#include "games/common/chat/ChatMediators.h"

#include "core/services/MVK_IAudioService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_ISocketConnection.h"
#include "games/common/chat/Emoticons.h"
#include "platform/injection/MediationBinder.h"

#include <cmath>

namespace ostrel::games {

void ChatBarMediator::OnRegister()
{
    for (const QString& message : chatTable->Messages())
        view->GenrateMessageView(message);
    chatTable->SetBar(view);
    Listen(appSignals->UpdateInternal, view.Get(), &ChatBarView::UpdateInternal);
    // Makes a listener for one filler. Deliveries are announced for other senders too, so the
    // comparison keeps their chat from locking this player's bar.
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
    chatTable->Connection().Send(MVK_ChatEvents::SendMessage, request);
}

void ChatEmojiMediator::OnRegister()
{
    Listen(view->EmojiClick, &ChatEmojiMediator::OnEmojiClicked);
}

void ChatEmojiMediator::OnEmojiClicked()
{
    MVK_Debug::LogFormat("On Emoji Clicked with msg => {0}", view->emojiIndex);
    // `Bar()` gives null once the bar's lifetime has ended, so a click is still sent without one.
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
    SendOwnChat(*chatTable, MVK_ChatEvents::SendEmoji, request, request.sender);
}

void ChatPopupMediator::OnRegister()
{
    // A table that returns null here keeps its popup open across rounds. Otherwise the close still
    // asks `Closing`, so the table can refuse it.
    if (Signal<>* roundEnded = chatTable->RoundEnded())
        Listen(*roundEnded, [this] { view->CloseChatPopup(false); });
    view->Initalize(!chatTable->Messages().isEmpty(), ChatTimeout);
    view->SetDelegate(this);
    SetData();
    chatTable->SetPopup(view);
    view->Opening = Guard([this] { chatTable->ChatOpening(); });
    // The lifetime is tested first, so that the table is not reached through a mediator that is
    // gone; the view is then free to close.
    view->Closing = [this, owner = GetLifetime()] { return !owner.IsAlive() || chatTable->ChatClosing(); };
    Listen(chatTable->MessageSent(), view.Get(), &ChatPopupView::CloseChatPopupAfterMessageSend);
    Listen(chatTable->EmojiSent(), view.Get(), &ChatPopupView::CloseChatPopupAfterEmojiSend);
    Listen(appSignals->UpdateInternal, view.Get(), &ChatPopupView::UpdateInternal);
}

void ChatPopupMediator::SetData()
{
    view->Loading()->setVisible(false);
    view->NoData()->setVisible(chatTable->Messages().isEmpty());
}

QString ChatPopupMediator::MyPlayerId() const
{
    // An id given by the screen wins over the table's.
    return view->MyPlayerId.isEmpty() ? chatTable->MyPlayerId() : view->MyPlayerId;
}

int ChatPopupMediator::GetNumberOfCells()
{
    // Dividing as double lets an odd count round up: 5 messages give 2.5, so 3 rows, the last with
    // one cell hidden. The 2 must match the number of message cells in the row template, since the
    // row works out its positions from that.
    if (view->IsMessageTab())
        return int(std::ceil(double(chatTable->Messages().size()) / 2));
    // The lower bound of 1 keeps a zero `rowEmojiCount` from dividing by zero. As an example, 12
    // emoji at 5 to a row would take 3 rows.
    return int(std::ceil(double(Emoticons::TOTAL_EMOJI_COUNT) / std::max(1, view->rowEmojiCount)));
}

ListCell* ChatPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    // A row may have shown other content before, so both branches set it up anew for this index.
    auto* row = list.GetCellView<ChatRowView>();
    if (view->IsMessageTab())
        row->InitializeMessages(dataIndex, MyPlayerId(), chatTable->Messages());
    else
        row->InitializeEmojis(dataIndex, MyPlayerId(), view->rowEmojiCount);
    return row;
}

namespace {

/// Sends what the popup picked, with the table's options, and tells the popup.
template <class Request>
void SendPick(ChatTable& table, MVK_IAudioService& audio, Request request, const QString& event, Signal<>& sent)
{
    // The click sounds before the send is tried, so it is heard even when the send is refused.
    if (table.ClicksOnSend())
        audio.PlaySFX(MVK_AudioConstants::BUTTON_CLICK);
    // The rows keep the id that the table had when they were made, which a join may have given since.
    if (request.sender.isEmpty())
        request.sender = table.MyPlayerId();
    request.tableId = table.TableId();
    request.namesTable = table.NamesTable();
    // A refused send raises no signal, so the popup stays open and no ring starts.
    if (SendOwnChat(table, event, request, request.sender))
        sent.Dispatch();
}

} // namespace

void ChatMessageCellMediator::DispatchMessageRequest()
{
    ChatMessageRequestVo request;
    request.sender = view->MyPlayerId();
    // The message travels as its position in decimal, such as "3" for the fourth, not as its text;
    // `DeliverQuickMessage` turns such a number back into text.
    request.message = view->MessageIndex();
    SendPick(*chatTable, *audioService, request, MVK_ChatEvents::SendMessage, chatTable->MessageSent());
}

void ChatEmojiCellMediator::DispatchEmojiRequest()
{
    ChatEmojiRequestVo request;
    request.sender = view->MyPlayerId();
    request.emojiIndex = view->EmojiIndex();
    SendPick(*chatTable, *audioService, request, MVK_ChatEvents::SendEmoji, chatTable->EmojiSent());
}

void BindChatPopup(MediationBinder& mediation)
{
    mediation.Bind<ChatPopupView, ChatPopupMediator>();
    mediation.Bind<ChatMessageCellView, ChatMessageCellMediator>();
    mediation.Bind<ChatEmojiCellView, ChatEmojiCellMediator>();
}

} // namespace ostrel::games
