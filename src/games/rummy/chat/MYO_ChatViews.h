#pragma once

#include "games/common/chat/ChatNames.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/ChatTable.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"

namespace ostrel {
class MVK_ISocketService;
}

namespace ostrel::rummy {

class MYO_ITableModel;

/// What chat asks of the Rummy table: its requests carry no table, and the end of a round puts the popup away.
class MYO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    /// The server knows the table by the connection.
    bool NamesTable() const override { return false; }
    QString MyPlayerId() const override { return gameModel->MyPlayerID; }
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override { return gameModel->Config ? gameModel->Config->messages : QStringList(); }
    Signal<>* RoundEnded() override { return &gameSignals->OnRoundEnded; }
    Signal<>& MessageSent() override { return gameSignals->OnSendMessage; }
    Signal<>& EmojiSent() override { return gameSignals->OnSendEmoji; }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_ITableModel> tableModel{this};
    Inject<MYO_GameSignals> gameSignals{this};
};

/// Gives the table's chat popup Rummy's table, so that no other game's popup takes it.
class MYO_ChatScope : public games::ChatScope {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatScope::ChatScope;

protected:
    games::ChatTable& Table(Injector& parent) override { return parent.Get<MYO_ChatTable>(); }
};

// The table's chat is the card tables' own.
TABLE_CHAT_NAMES(MYO_ChatPopupView, MYO_ChatPopupMediator, MYO_ChatCellView, MYO_MessageCellView, MYO_EmojiCellView,
                 MYO_EmoticonsView, MYO_EmojiView);

} // namespace ostrel::rummy
