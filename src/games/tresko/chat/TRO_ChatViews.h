#pragma once

#include "core/socket/MVK_ISocketService.h"
#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "platform/injection/Inject.h"

#include <QPointer>

namespace ostrel::tresko {

class TRO_IGameModel;
class TRO_GameplayScreenView;

/// What chat asks of the Tresko table: the table on screen, a click on each send, and the action bar's raise popup,
/// which never stands together with the chat. It is bound once the chat can hold a table of each game.
class TRO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override { return socketService->Tresko(); }
    QString TableId() const override;
    QString MyPlayerId() const override;
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override;
    bool ClicksOnSend() const override { return true; }
    void ChatOpening() override;
    bool ChatClosing() override;

    /// The screen that holds the table, while it is open.
    void SetScreen(TRO_GameplayScreenView* view) { screen = view; }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<TRO_IGameModel> gameModel{this};
    QPointer<TRO_GameplayScreenView> screen;
};

// The table's chat is the card tables' own: five rows of four emoji, and the cool-down's colour by what is left.
using TRO_ChatPopupView = games::ChatPopupView;
using TRO_ChatPopupMediator = games::ChatPopupMediator;
using TRO_ChatCellView = games::ChatRowView;
using TRO_MessageCellView = games::ChatMessageCellView;
using TRO_EmojiCellView = games::ChatEmojiCellView;
using TRO_EmoticonsView = games::EmoticonsView;
using TRO_EmojiView = games::EmojiView;

} // namespace ostrel::tresko
