#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/chat/ChatPopup.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/ChatViews.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel {
class MediationBinder;
}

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

/// The popup's list: the table's quick messages two to a row, or the emoji so many to a row. It switches the chat off
/// for a table without quick messages, and closes the popup at a round's end where the table says so.
class ChatPopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<ChatPopupView> view{this};

    static constexpr double ChatTimeout = 5;

    int GetNumberOfCells() override;
    double GetCellViewSize(int /*dataIndex*/) override { return ChatPopupView::RowHeight; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

    Inject<ChatTable> chatTable{this};

private:
    void SetData();
    QString MyPlayerId() const;
};

/// Sends the message's position among the quick messages, or the emoji's number, and says so to the popup.
class ChatMessageCellMediator : public MVK_EventMediator {
public:
    ViewOf<ChatMessageCellView> view{this};

protected:
    void OnRegister() override { Listen(view->OnClickMessage, &ChatMessageCellMediator::DispatchMessageRequest); }
    void DispatchMessageRequest();

    Inject<ChatTable> chatTable{this};
};

class ChatEmojiCellMediator : public MVK_EventMediator {
public:
    ViewOf<ChatEmojiCellView> view{this};

protected:
    void OnRegister() override { Listen(view->OnClickEmoji, &ChatEmojiCellMediator::DispatchEmojiRequest); }
    void DispatchEmojiRequest();

    Inject<ChatTable> chatTable{this};
};

/// The popup and its cells, as a `ChatScope` binds them.
void BindChatPopup(MediationBinder& mediation);

} // namespace ostrel::games
