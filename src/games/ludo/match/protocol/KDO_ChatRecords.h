#pragma once

#include "core/session/ChatRecords.h"

namespace ostrel::ludo {

/// Sent as "sendMessage".
struct KDO_MessgaeReqVo : MVK_MessageRequestVo {
    QString tableId;

    void Fields(JsonFields& f) override
    {
        MVK_MessageRequestVo::Fields(f);
        f("tableId", tableId);
    }
};

/// Sent as "sendEmoji".
struct KDO_EmojiReqVo : MVK_EmojiRequestVo {
    QString tableId;

    void Fields(JsonFields& f) override
    {
        MVK_EmojiRequestVo::Fields(f);
        f("tableId", tableId);
    }
};

/// "deliverMessage".
struct KDO_MessgaeResVo : MVK_MessageRequestVo { };

/// "deliverEmoji". The emoji are numbered from 1.
struct KDO_EmojiResVo : MVK_EmojiResponseVo { };

} // namespace ostrel::ludo
