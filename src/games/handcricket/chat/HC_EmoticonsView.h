#pragma once

#include "games/common/chat/Emoticons.h"

namespace ostrel::handcricket {

/// The picture of an emoji that pops over a seat.
class HC_EmojiView : public games::EmojiView {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmojiView::EmojiView;
};

/// Plays the emojis that a seat's player sends, numbered from 1.
class HC_EmoticonsView : public games::EmoticonsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using EmoticonsView::EmoticonsView;
};

} // namespace ostrel::handcricket
