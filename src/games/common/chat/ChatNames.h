#pragma once

#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/chat/Emoticons.h"

/// Gives a game's names to the card tables' chat classes, which a game uses as they are: the popup and its mediator,
/// a row, its message and emoji cells, and the seat's emoji pop with its picture. Written once, so that every game maps
/// its names the same way.
#define TABLE_CHAT_NAMES(popupView, popupMediator, cellView, messageCellView, emojiCellView, emoticonsView, emojiView) \
    using popupView = ::ostrel::games::ChatPopupView;                                                                  \
    using popupMediator = ::ostrel::games::ChatPopupMediator;                                                          \
    using cellView = ::ostrel::games::ChatRowView;                                                                     \
    using messageCellView = ::ostrel::games::ChatMessageCellView;                                                      \
    using emojiCellView = ::ostrel::games::ChatEmojiCellView;                                                          \
    using emoticonsView = ::ostrel::games::EmoticonsView;                                                              \
    using emojiView = ::ostrel::games::EmojiView
