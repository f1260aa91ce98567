/*
 * Gives Ludo's four chat commands types of their own, so that each can be bound to its own signal.
 */
#pragma once

#include "games/common/chat/ChatCommands.h"

namespace ostrel::ludo {

class KDO_MessageReqCommand : public games::SendMessageCommand { };
class KDO_EmojiReqCommand : public games::SendEmojiCommand { };
class KDO_DeliveredMessageCommand : public games::DeliverMessageCommand { };
class KDO_DeliveredEmojiCommand : public games::DeliverEmojiCommand { };

} // namespace ostrel::ludo
