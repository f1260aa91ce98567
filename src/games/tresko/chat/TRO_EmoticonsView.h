#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

/// The twenty emoji of the table's chat, numbered from 1 on the wire.
namespace TRO_Emoji {
constexpr int EMOJI_COUNT = 20;
/// Empty for a number that is no emoji's.
QString Glyph(int emojiIndex);
} // namespace TRO_Emoji

/// The picture of an emoji that pops over a seat: it grows, stays a moment and shrinks away.
class TRO_EmojiView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, emojiImage)

public:
    using MVK_EventView::MVK_EventView;

    void Initalize(const QString& emoji);
    /// Half the time growing, a quarter still and a quarter shrinking. The caller plays it.
    Tween MoveEmoji(double tweenTime);
    void ResetEmojiSequence();

private:
    Tween emojiSequence;
};

/// A seat's emoji, one at a time: a new one ends the last at once.
class TRO_EmoticonsView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::tresko::TRO_EmojiView, emojiView)

public:
    static constexpr double TWEEN_TIME = 2;

    using MVK_EventView::MVK_EventView;

    void PlayAnimation(int spriteIndex);
    void ResetEmojiSequence();

protected:
    void OnEnable() override { ResetEmojiSequence(); }
    void OnDisable() override { ResetEmojiSequence(); }

private:
    Tween emoticonSequence;
};

} // namespace ostrel::tresko
