/*
 * Turns an emoji's number into its glyph and plays it over a seat. PlayAnimation clears the last
 * run, sets up the label and wraps the label's own sequence in one of its own, so a reset has to
 * end both.
 */
#include "games/tresko/chat/TRO_EmoticonsView.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"

#include <QStringList>

namespace ostrel::tresko {

QString TRO_Emoji::Glyph(int emojiIndex)
{
    static const QStringList glyphs{"😀", "😂",    "😍", "😎", "🤩", "😉", "😮", "😢", "😡", "🤔",
                                    "😴", "🥳", "👍", "👏", "🙏",    "💪", "🔥", "💰", "🍀", "👋"};
    // Numbers start at 1: 1 reads glyphs[0] and 20 reads glyphs[19], while 0 and 21 give an empty
    // text.
    return emojiIndex >= 1 && emojiIndex <= glyphs.size() ? glyphs[emojiIndex - 1] : QString();
}

void TRO_EmojiView::Initalize(const QString& emoji)
{
    Transform::SetScale(this, 0);
    Transform::SetAnchoredPosition(this, {Transform::AnchoredPosition(this).x(), 0});
    setOpacity(1);
    emojiImage->SetPlainText(emoji);
}

Tween TRO_EmojiView::MoveEmoji(double tweenTime)
{
    ResetEmojiSequence();
    // With a time of 2 this is 1 s growing to 1.5, 0.5 s still and 0.5 s shrinking to 0.
    emojiSequence = Tween::Sequence(this)
                        .Append(Tween::Scale(this, this, 1.5, tweenTime * 0.5).SetEase(Ease::OutElastic))
                        .AppendInterval(tweenTime * 0.25)
                        .Append(Tween::Scale(this, this, 0, tweenTime * 0.25).SetEase(Ease::InBack));
    return emojiSequence;
}

void TRO_EmojiView::ResetEmojiSequence()
{
    emojiSequence.Kill(true);
    emojiSequence = {};
}

void TRO_EmoticonsView::PlayAnimation(int spriteIndex)
{
    // Comes before the number is checked, so even an unknown number ends the emoji now showing.
    ResetEmojiSequence();
    const QString emoji = TRO_Emoji::Glyph(spriteIndex);
    if (emoji.isEmpty())
        return;
    emojiView->Initalize(emoji);
    emoticonSequence = Tween::Sequence(this).Join(emojiView->MoveEmoji(TWEEN_TIME));
}

void TRO_EmoticonsView::ResetEmojiSequence()
{
    emoticonSequence.Kill(true);
    emoticonSequence = {};
    emojiView->ResetEmojiSequence();
}

} // namespace ostrel::tresko
