/*
 * Holds the table's links to its bar and popup, and the shared steps for sending and delivering
 * chat. Sending goes through one check for a known own id. Delivering finds the sender's seat,
 * shows the content there and then raises the table's delivered signal, which starts the bar's
 * cool-down for the player's own chat. Of the two pairs of delivery functions, one raises that
 * signal even when nothing could be shown, while the other reports failure and stays silent.
 */
#include "games/common/chat/ChatTable.h"

#include "core/logging/MVK_Debug.h"
#include "core/socket/MVK_ISocketConnection.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/chat/ChatViews.h"
#include "games/common/chat/Emoticons.h"

#include <QQuickItem>

namespace ostrel::games {

ChatBarView* ChatTable::Bar() const
{
    // The raw pointer is kept beside the view's lifetime and given out only while that lasts, so
    // callers must expect null and should ask again rather than store it.
    return barLifetime.IsAlive() ? bar : nullptr;
}

void ChatTable::SetBar(ChatBarView* newBar)
{
    bar = newBar;
    barLifetime = newBar ? newBar->GetLifetime() : Lifetime();
}

ChatPopupView* ChatTable::Popup() const
{
    return popupLifetime.IsAlive() ? popup : nullptr;
}

void ChatTable::SetPopup(ChatPopupView* newPopup)
{
    popup = newPopup;
    popupLifetime = newPopup ? newPopup->GetLifetime() : Lifetime();
}

void ShowBubble(Owner& seat, QQuickItem* bubble, double seconds)
{
    bubble->setVisible(true);
    // The timer belongs to the seat but holds the bubble by plain pointer, so the bubble must
    // still exist when a timer that the seat keeps runs out.
    seat.Schedule(seconds, [bubble] { bubble->setVisible(false); });
}

bool SendOwnChat(ChatTable& table, const QString& event, const MVK_SocketVo& request, const QString& sender)
{
    // The result tells the caller whether the request was passed to the connection; `SendPick`
    // closes the popup only on true.
    if (sender.isEmpty()) {
        MVK_Debug::LogWarning("<ChatTable/SendOwnChat> Not sending '" + event + "' before the own id is known");
        return false;
    }
    table.Connection().Send(event, request);
    return true;
}

void DeliverMessage(ChatTable& table, const MVK_MessageResponseVo& delivery)
{
    if (ChatSeat* seat = table.Seat(delivery.sender))
        seat->SetMessageText(delivery.message);
    else
        MVK_Debug::LogErrorFormat("<DeliverMessage> Unknown sender '{0}'", delivery.sender);
    // Raised for an unknown sender too, so the player's own cool-down starts even when no seat
    // could show the text.
    table.MessageDelivered.Dispatch(delivery.sender);
}

void DeliverEmoji(ChatTable& table, const MVK_EmojiResponseVo& delivery)
{
    ChatSeat* seat = table.Seat(delivery.sender);
    // The emoji comes from the bar, so without a live bar it is empty and the delivery is logged
    // as an error.
    const QString emoji = table.Bar() ? table.Bar()->Emoji(delivery.emojiIndex) : QString();
    if (seat && !emoji.isEmpty())
        seat->SetEmoji(emoji);
    else
        MVK_Debug::LogErrorFormat("<DeliverEmoji> Unknown sender '{0}' or emoji {1}", delivery.sender,
                                  delivery.emojiIndex);
    table.EmojiDelivered.Dispatch(delivery.sender);
}

bool DeliverQuickMessage(ChatTable& table, const MVK_MessageResponseVo& delivery)
{
    const QStringList messages = table.Messages();
    // What is no number reads as 0, as every number of the wire does.
    const int index = delivery.message.toInt();
    ChatSeat* seat = table.Seat(delivery.sender);
    // With 10 messages, "10" and "-1" are refused, while "abc" reads as 0 and shows the first
    // message.
    if (index < 0 || index >= messages.size() || !seat) {
        MVK_Debug::LogErrorFormat("<DeliverQuickMessage> Unknown sender '{0}' or message '{1}'", delivery.sender,
                                  delivery.message);
        return false;
    }
    seat->SetMessageText(messages[index]);
    // Reached only once the seat has the text, so a refused delivery starts no cool-down.
    table.MessageDelivered.Dispatch(delivery.sender);
    return true;
}

bool DeliverEmoticon(ChatTable& table, const MVK_EmojiResponseVo& delivery)
{
    ChatSeat* seat = table.Seat(delivery.sender);
    // Checked against the emoticon pictures rather than the bar, so this works for a table that
    // has no bar.
    if (!seat || Emoticons::Picture(delivery.emojiIndex).isEmpty()) {
        MVK_Debug::LogErrorFormat("<DeliverEmoticon> Unknown sender '{0}' or emoji {1}", delivery.sender,
                                  delivery.emojiIndex);
        return false;
    }
    seat->PlayEmoticon(delivery.emojiIndex);
    table.EmojiDelivered.Dispatch(delivery.sender);
    return true;
}

} // namespace ostrel::games
