/*
 * Shows one emoji at a time: a request ends the running pop, prepares the label at scale 0 and
 * starts a new sequence, whose handle both views keep.
 */
#include "games/snakesandladders/chat/SNL_EmoticonsView.h"

#include "core/logging/MVK_Debug.h"
#include "platform/scene/Transform.h"

namespace ostrel::snakesandladders {

void SNL_EmojiView::Initalize(const QString& emoji)
{
    Transform::SetScale(this, 0);
    Transform::SetAnchoredPosition(this, {Transform::AnchoredPosition(this).x(), 0});
    iconImage->SetPlainText(emoji);
    setVisible(true);
}

Tween SNL_EmojiView::MoveEmoji(double tweenTime)
{
    ResetEmojiSequence();
    // With 2 seconds, the emoji grows for 1, holds for 0.5 and shrinks for 0.5.
    emojiSequence = Tween::Sequence(this)
                        .Append(Tween::Scale(this, this, 1, tweenTime * 0.5).SetEase(Ease::OutElastic))
                        .AppendInterval(tweenTime * 0.25)
                        .Append(Tween::Scale(this, this, 0, tweenTime * 0.25).SetEase(Ease::InBack))
                        .OnComplete([this] { setVisible(false); });
    return emojiSequence;
}

void SNL_EmojiView::ResetEmojiSequence()
{
    std::exchange(emojiSequence, {}).Kill(true);
}

void SNL_EmoticonsView::PlayAnimation(int spriteIndex)
{
    // Has to precede Initalize: finishing an old pop hides the emoji, which would undo its being
    // shown.
    ResetEmojiSequence();
    // With three emojis, 3 takes index 2, while 0 and 4 are logged and show nothing.
    if (spriteIndex < 1 || spriteIndex > emojis.size()) {
        MVK_Debug::LogErrorFormat("<SNL_EmoticonsView/PlayAnimation> No emoji {0}", spriteIndex);
        return;
    }
    emojiView->Initalize(emojis[spriteIndex - 1]);
    emoticonSequence = emojiView->MoveEmoji(TWEEN_TIME);
}

void SNL_EmoticonsView::ResetEmojiSequence()
{
    std::exchange(emoticonSequence, {}).Kill(true);
    emojiView->ResetEmojiSequence();
}

} // namespace ostrel::snakesandladders
