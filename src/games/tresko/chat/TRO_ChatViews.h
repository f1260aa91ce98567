#pragma once

#include "core/socket/MVK_ISocketService.h"
#include "games/common/chat/ChatNames.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/ChatTable.h"
#include "platform/injection/Inject.h"

#include <QPointer>

namespace ostrel::tresko {

class TRO_IGameModel;
class TRO_GameSignals;
class TRO_GameplayScreenView;

/// What chat asks of the Tresko table: the table on screen, a click on each send, and the action bar's raise popup,
/// which never stands together with the chat. The end of a round leaves the popup open.
class TRO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override { return socketService->Tresko(); }
    QString TableId() const override;
    /// The server knows the table by the connection.
    bool NamesTable() const override { return false; }
    QString MyPlayerId() const override;
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override;
    bool ClicksOnSend() const override { return true; }
    void ChatOpening() override;
    bool ChatClosing() override;
    /// A pick goes out through the game's own pair of signals.
    Signal<>& MessageSent() override;
    Signal<>& EmojiSent() override;

    /// The screen that holds the table, while it is open.
    void SetScreen(TRO_GameplayScreenView* view) { screen = view; }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<TRO_IGameModel> gameModel{this};
    Inject<TRO_GameSignals> gameSignals{this};
    QPointer<TRO_GameplayScreenView> screen;
};

/// Gives the table's chat popup Tresko's table.
class TRO_ChatScope : public games::ChatScope {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatScope::ChatScope;

protected:
    games::ChatTable& Table(Injector& parent) override { return parent.Get<TRO_ChatTable>(); }
};

// The table's chat is the card tables' own: five rows of four emoji, and the cool-down's colour by what is left.
TABLE_CHAT_NAMES(TRO_ChatPopupView, TRO_ChatPopupMediator, TRO_ChatCellView, TRO_MessageCellView, TRO_EmojiCellView,
                 TRO_EmoticonsView, TRO_EmojiView);

} // namespace ostrel::tresko
