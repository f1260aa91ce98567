#include "games/common/chat/ChatTable.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/chat/ChatViews.h"

#include <QQuickItem>

namespace ostrel::games {

ChatBarView* ChatTable::Bar() const
{
    return barLifetime.IsAlive() ? bar : nullptr;
}

void ChatTable::SetBar(ChatBarView* newBar)
{
    bar = newBar;
    barLifetime = newBar ? newBar->GetLifetime() : Lifetime();
}

void ShowBubble(Owner& seat, QQuickItem* bubble, double seconds)
{
    bubble->setVisible(true);
    seat.Schedule(seconds, [bubble] { bubble->setVisible(false); });
}

void DeliverMessage(ChatTable& table, const MVK_MessageResponseVo& delivery)
{
    if (ChatSeat* seat = table.Seat(delivery.sender))
        seat->SetMessageText(delivery.message);
    else
        MVK_Debug::LogErrorFormat("<DeliverMessage> Unknown sender '{0}'", delivery.sender);
    table.MessageDelivered.Dispatch(delivery.sender);
}

void DeliverEmoji(ChatTable& table, const MVK_EmojiResponseVo& delivery)
{
    ChatSeat* seat = table.Seat(delivery.sender);
    const QString emoji = table.Bar() ? table.Bar()->Emoji(delivery.emojiIndex) : QString();
    if (seat && !emoji.isEmpty())
        seat->SetEmoji(emoji);
    else
        MVK_Debug::LogErrorFormat("<DeliverEmoji> Unknown sender '{0}' or emoji {1}", delivery.sender,
                                  delivery.emojiIndex);
    table.EmojiDelivered.Dispatch(delivery.sender);
}

} // namespace ostrel::games
