#pragma once

#include "core/views/MVK_EventView.h"
#include "platform/tween/Tween.h"
#include "ui/pictures/Picture.h"

#include <QUrl>

namespace ostrel::games {

/// The twenty emoji pictures of the table chats, built in, numbered from 1 as on the wire.
namespace Emoticons {
constexpr int TOTAL_EMOJI_COUNT = 20;
/// The picture "Emoticons/{0}"; empty for a number that has none.
QUrl Picture(int emojiIndex);
} // namespace Emoticons

/// The picture of an emoji that pops over a seat: it grows, stays a moment and shrinks away.
class EmojiView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmojiBase)
    SCENE_REF(ostrel::Picture, emojiImage)
    SCENE_VALUE(double, popScale, 1.5)
    SCENE_VALUE(double, growTime, 1)
    SCENE_VALUE(double, stayTime, 4)
    SCENE_VALUE(double, shrinkTime, 0.5)

public:
    using MVK_EventView::MVK_EventView;

    /// Ends the last pop, if one is running.
    void Pop(const QUrl& picture);
    void Reset();
    bool IsPopping() const { return sequence.IsActive(); }

protected:
    void OnDisable() override { Reset(); }

private:
    Tween sequence;
};

/// Plays the emoji that a seat's player sends, by its number on the wire.
class EmoticonsView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmoticonsBase)
    SCENE_REF(ostrel::games::EmojiView, emojiView)

public:
    using MVK_EventView::MVK_EventView;

    /// A number without a picture is logged and shows nothing.
    void PlayAnimation(int spriteIndex);
    EmojiView* Emoji() const { return emojiView; }
};

} // namespace ostrel::games
