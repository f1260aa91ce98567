#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/ChatViews.h"

namespace ostrel::games {

/// Fills the bar with the table's quick messages, and locks it for its cool-down when the player's own delivery comes.
class ChatBarMediator : public MVK_EventMediator {
public:
    ViewOf<ChatBarView> view{this};

protected:
    void OnRegister() override;

    Inject<ChatTable> chatTable{this};
};

/// A pick closes the panel; what was picked goes to the table with `Send`, which by default sends it at once.
class ChatMessageMediator : public MVK_EventMediator {
public:
    ViewOf<ChatMessageView> view{this};

protected:
    void OnRegister() override;
    virtual void Send(const ChatMessageRequestVo& request);

    Inject<ChatTable> chatTable{this};

private:
    void OnMessageClicked();
};

class ChatEmojiMediator : public MVK_EventMediator {
public:
    ViewOf<ChatEmojiView> view{this};

protected:
    void OnRegister() override;
    virtual void Send(const ChatEmojiRequestVo& request);

    Inject<ChatTable> chatTable{this};

private:
    void OnEmojiClicked();
};

} // namespace ostrel::games
