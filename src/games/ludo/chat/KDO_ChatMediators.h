#pragma once

#include "games/common/chat/ChatMediators.h"
#include "games/ludo/chat/KDO_ChatViews.h"

namespace ostrel::ludo {

class KDO_GameSignals;

/// A bar that a new table, or a table seen again, finds closed.
class KDO_ChatBarMediator : public games::ChatBarMediator {
protected:
    void OnRegister() override;

private:
    Inject<KDO_GameSignals> gameSignals{this};
};

/// The picks travel as the game's signals, whose commands send them.
class MessageMediator : public games::ChatMessageMediator {
protected:
    void Send(const games::ChatMessageRequestVo& request) override;

private:
    Inject<KDO_GameSignals> gameSignals{this};
};

class KDO_EmojiMediator : public games::ChatEmojiMediator {
protected:
    void Send(const games::ChatEmojiRequestVo& request) override;

private:
    Inject<KDO_GameSignals> gameSignals{this};
};

} // namespace ostrel::ludo
