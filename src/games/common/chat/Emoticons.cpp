/*
 * Turns an emoji's number into its built-in picture and pops it over a seat. PlayAnimation ends
 * the pop on show, looks the picture up and hands it to Pop. Pop runs one tween sequence, and the
 * item is visible only from its start to its end or to a Reset.
 */
#include "games/common/chat/Emoticons.h"

#include "core/logging/MVK_Debug.h"
#include "platform/scene/Transform.h"

namespace ostrel::games {

QUrl Emoticons::Picture(int emojiIndex)
{
    if (emojiIndex < 1 || emojiIndex > TOTAL_EMOJI_COUNT)
        return {};
    return QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/Games/chat/art/emoticons/%1.svg").arg(emojiIndex));
}

void EmojiView::Pop(const QUrl& picture)
{
    Reset();
    emojiImage->SetSource(picture);
    Transform::SetScale(this, 0);
    setVisible(true);
    // By the default times this takes 1 + 4 + 0.5 = 5.5 seconds.
    sequence = Tween::Sequence(this)
                   .Append(Tween::Scale(this, this, popScale, growTime).SetEase(Ease::OutElastic))
                   .AppendInterval(stayTime)
                   .Append(Tween::Scale(this, this, 0, shrinkTime).SetEase(Ease::InBack))
                   .OnComplete([this] { setVisible(false); });
}

void EmojiView::Reset()
{
    // The member is already empty when the old sequence is killed, so IsPopping no longer sees it.
    std::exchange(sequence, {}).Kill();
    setVisible(false);
}

void EmoticonsView::PlayAnimation(int spriteIndex)
{
    // A pop on show ends even when the new number has no picture.
    emojiView->Reset();
    const QUrl picture = Emoticons::Picture(spriteIndex);
    if (picture.isEmpty()) {
        MVK_Debug::LogErrorFormat("<EmoticonsView/PlayAnimation> No emoji {0}", spriteIndex);
        return;
    }
    emojiView->Pop(picture);
}

} // namespace ostrel::games
