#pragma once

#include "core/session/ChatRecords.h"
#include "platform/signals/Owner.h"
#include "platform/signals/Signal.h"

class QQuickItem;

namespace ostrel {
class MVK_ISocketConnection;
}

namespace ostrel::games {

class ChatBarView;
class ChatPopupView;

/// "sendMessage" at a table.
struct ChatMessageRequestVo : MVK_MessageRequestVo {
    QString tableId;
    /// Off for a game whose chat names no table: the request then has no `tableId` at all.
    bool namesTable = true;

    void Fields(JsonFields& f) override
    {
        MVK_MessageRequestVo::Fields(f);
        if (namesTable)
            f("tableId", tableId);
    }
};

/// "sendEmoji" at a table. The emoji are numbered from 1.
struct ChatEmojiRequestVo : MVK_EmojiRequestVo {
    QString tableId;
    /// Off for a game whose chat names no table: the request then has no `tableId` at all.
    bool namesTable = true;

    void Fields(JsonFields& f) override
    {
        MVK_EmojiRequestVo::Fields(f);
        if (namesTable)
            f("tableId", tableId);
    }
};

/// A seat that shows what its player says, each in its bubble for a while (`ShowBubble`, or a `ChatBubbleView`).
/// A seat answers the emoji of the chat it has: the bar's, which travel as texts, or the popup's numbered pictures.
class ChatSeat {
public:
    virtual void SetMessageText(const QString& text) = 0;
    virtual void SetEmoji(const QString& /*emoji*/) { }
    /// A number without a picture shows nothing.
    virtual void PlayEmoticon(int /*emojiIndex*/) { }

protected:
    ~ChatSeat() = default;
};

/// Shows a seat's bubble (`ChatBubble.qml`) for so long.
void ShowBubble(Owner& seat, QQuickItem* bubble, double seconds = 3);

/// What chat asks of a game: a game gets its chat by answering these, and binding its answer in the match's context:
///
///     injector.BindSingleton<games::ChatTable, KDO_ChatTable>();
///     mediation.Bind<games::ChatBarView, games::ChatBarMediator>();
///     commands.Bind<games::DeliverMessageCommand>(gameSignals->DeliveredMessage);
///
/// A card table puts its popup in its own `ChatScope` instead, which gives it the game's table. What the player sends
/// shows only once the server has delivered it back, as it does to everyone at the table.
class ChatTable {
public:
    virtual ~ChatTable() = default;

    virtual MVK_ISocketConnection& Connection() = 0;
    virtual QString TableId() const = 0;
    /// False when the game's chat requests carry no table: its server knows the table by the connection.
    virtual bool NamesTable() const { return true; }
    virtual QString MyPlayerId() const = 0;
    /// Null for a sender who has no seat at the table.
    virtual ChatSeat* Seat(const QString& sender) = 0;
    /// The quick messages, in the order that the bar lists them.
    virtual QStringList Messages() const = 0;

    // The popup's options, for a card table.

    /// The signal of a round's end, when that closes the popup.
    virtual Signal<>* RoundEnded() { return nullptr; }
    /// Whether a pick plays the click before it is sent.
    virtual bool ClicksOnSend() const { return false; }
    /// Before the popup slides up.
    virtual void ChatOpening() { }
    /// Before it slides down: false leaves it where it is.
    virtual bool ChatClosing() { return true; }

    /// The bar or the popup of the table, while there is one. Its mediator sets it.
    ChatBarView* Bar() const;
    void SetBar(ChatBarView* bar);
    ChatPopupView* Popup() const;
    void SetPopup(ChatPopupView* popup);

    /// A delivery has been shown; the sender's seat id. The player's own locks the bar for its cool-down.
    Signal<QString> MessageDelivered;
    Signal<QString> EmojiDelivered;
    /// A pick of the popup has gone out: the popup closes and that button cools down.
    Signal<> OnSendMessage;
    Signal<> OnSendEmoji;
    /// The signals of those two picks; a game whose own signal set holds the pair names it.
    virtual Signal<>& MessageSent() { return OnSendMessage; }
    virtual Signal<>& EmojiSent() { return OnSendEmoji; }

private:
    ChatBarView* bar = nullptr;
    Lifetime barLifetime;
    ChatPopupView* popup = nullptr;
    Lifetime popupLifetime;
};

/// Sends the player's own chat request ("sendMessage" or "sendEmoji"), and says whether it went. One without the own
/// id, as while the table is still being joined or joined again, is logged and dropped: no server takes it.
bool SendOwnChat(ChatTable& table, const QString& event, const MVK_SocketVo& request, const QString& sender);

/// Each shows the delivery on the sender's seat, or logs it as the sender's, or the emoji, is unknown.
void DeliverMessage(ChatTable& table, const MVK_MessageResponseVo& delivery);
void DeliverEmoji(ChatTable& table, const MVK_EmojiResponseVo& delivery);

/// For the popup's tables, where a message travels as its position among the quick messages and an emoji as the
/// number of its picture. Each is true when the sender's seat shows it; the game plays its sound then.
bool DeliverQuickMessage(ChatTable& table, const MVK_MessageResponseVo& delivery);
bool DeliverEmoticon(ChatTable& table, const MVK_EmojiResponseVo& delivery);

} // namespace ostrel::games
