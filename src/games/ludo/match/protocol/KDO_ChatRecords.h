#pragma once

#include "games/common/chat/ChatTable.h"

namespace ostrel::ludo {

/// Sent as "sendMessage".
using KDO_MessgaeReqVo = games::ChatMessageRequestVo;
/// Sent as "sendEmoji".
using KDO_EmojiReqVo = games::ChatEmojiRequestVo;
/// "deliverMessage".
using KDO_MessgaeResVo = MVK_MessageResponseVo;
/// "deliverEmoji". The emoji are numbered from 1.
using KDO_EmojiResVo = MVK_EmojiResponseVo;

} // namespace ostrel::ludo
