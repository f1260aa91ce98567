#pragma once

#include "core/socket/MVK_SocketVo.h"

namespace ostrel {

/// The events of a table's chat, the same on every game's connection.
namespace MVK_ChatEvents {
inline const QString SendMessage = "sendMessage";
inline const QString DeliverMessage = "deliverMessage";
inline const QString SendEmoji = "sendEmoji";
inline const QString DeliverEmoji = "deliverEmoji";
} // namespace MVK_ChatEvents

/// Sent as "sendEmoji".
struct MVK_EmojiRequestVo : MVK_SocketVo {
    QString sender;
    int emojiIndex = 0;

    void Fields(JsonFields& f) override { f("sender", sender)("emojiIndex", emojiIndex); }
};

/// Received as "deliverEmoji".
struct MVK_EmojiResponseVo : MVK_EmojiRequestVo { };

/// Sent as "sendMessage".
struct MVK_MessageRequestVo : MVK_SocketVo {
    QString sender;
    QString message;

    void Fields(JsonFields& f) override { f("sender", sender)("message", message); }
};

/// Received as "deliverMessage".
struct MVK_MessageResponseVo : MVK_SocketVo {
    QString tableId;
    QString sender;
    QString message;

    void Fields(JsonFields& f) override { f("tableId", tableId)("sender", sender)("message", message); }
};

} // namespace ostrel
