#pragma once

#include "core/commands/MVK_Command.h"
#include "games/common/chat/ChatTable.h"

// For a game whose chat travels as signals: each takes its record as the signal's first value.

namespace ostrel::games {

class SendMessageCommand : public MVK_Command {
public:
    void Execute() override;

protected:
    Inject<ChatTable> chatTable{this};
};

class SendEmojiCommand : public MVK_Command {
public:
    void Execute() override;

protected:
    Inject<ChatTable> chatTable{this};
};

class DeliverMessageCommand : public MVK_Command {
public:
    void Execute() override;

protected:
    Inject<ChatTable> chatTable{this};
};

class DeliverEmojiCommand : public MVK_Command {
public:
    void Execute() override;

protected:
    Inject<ChatTable> chatTable{this};
};

} // namespace ostrel::games
