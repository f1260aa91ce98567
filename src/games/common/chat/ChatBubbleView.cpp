/*
 * Shows one chat message at a time in a bubble driven by a single tween sequence, which a new
 * message or a reset ends before anything else is changed.
 */
#include "games/common/chat/ChatBubbleView.h"

#include "games/common/chat/QuickMessages.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

void ChatBubbleView::PlayMessageAnimation(const QString& message)
{
    ResetMessageSequence();
    messageText->SetPlainText(QuickMessageText(*localizationService, message));
    messageTransform->setHeight(bubbleHeight);
    Transform::SetScale(messageTransform, 0);
    messageTransform->setVisible(true);
    // With the default times the bubble is on show for 0.25 + 5 + 0.25 = 5.5 seconds.
    messageSequence = Tween::Sequence(this)
                          .Append(Tween::Scale(this, messageTransform, 1, scaleTime))
                          .AppendInterval(stayTime)
                          .Append(Tween::Scale(this, messageTransform, 0, scaleTime))
                          .OnComplete([this] { messageTransform->setVisible(false); });
}

void ChatBubbleView::ResetMessageSequence()
{
    std::exchange(messageSequence, {}).Kill(true);
    messageTransform->setVisible(false);
}

} // namespace ostrel::games
