#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

namespace ostrel::snakesandladders {

/// The emoji of one seat, which pops up, stays a moment and shrinks away.
class SNL_EmojiView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, iconImage)

public:
    using MVK_EventView::MVK_EventView;

    void Initalize(const QString& emoji);
    /// The whole pop: half of `tweenTime` in, a quarter held, a quarter out.
    Tween MoveEmoji(double tweenTime);
    void ResetEmojiSequence();

private:
    Tween emojiSequence;
};

/// Plays the emojis that a seat's player sends. They are numbered from 1, in the order of `emojis`.
class SNL_EmoticonsView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::snakesandladders::SNL_EmojiView, emojiView)
    Q_PROPERTY(QStringList emojis MEMBER emojis NOTIFY emojisChanged)

public:
    static constexpr double TWEEN_TIME = 2;

    using MVK_EventView::MVK_EventView;

    void PlayAnimation(int spriteIndex);
    void ResetEmojiSequence();

Q_SIGNALS:
    void emojisChanged();

protected:
    void OnDisable() override { ResetEmojiSequence(); }

private:
    QStringList emojis;
    Tween emoticonSequence;
};

} // namespace ostrel::snakesandladders
