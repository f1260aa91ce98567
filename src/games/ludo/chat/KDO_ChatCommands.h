#pragma once

#include "core/commands/MVK_Command.h"

// What the player sends shows only when the server has delivered it back, as it does to everyone at the table.

namespace ostrel::ludo {

class KDO_IBoardModel;

class KDO_MessageReqCommand : public MVK_Command {
public:
    void Execute() override;
};

class KDO_EmojiReqCommand : public MVK_Command {
public:
    void Execute() override;
};

class KDO_DeliveredMessageCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IBoardModel> boardModel{this};
};

class KDO_DeliveredEmojiCommand : public MVK_Command {
public:
    void Execute() override;

private:
    Inject<KDO_IBoardModel> boardModel{this};
};

} // namespace ostrel::ludo
