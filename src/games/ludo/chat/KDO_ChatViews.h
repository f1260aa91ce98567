#pragma once

#include "games/common/chat/ChatViews.h"

namespace ostrel::ludo {

/// One of the quick messages.
class KDO_MessageView : public games::ChatMessageView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatMessageView::ChatMessageView;
};

class KDO_EmojiView : public games::ChatEmojiView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatEmojiView::ChatEmojiView;
};

/// The match's chat buttons with their panels.
class KDO_ChatBar : public games::ChatBarView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatBarView::ChatBarView;
};

} // namespace ostrel::ludo
