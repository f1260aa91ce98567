#pragma once

#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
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

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_ITableModel> tableModel{this};
    Inject<MYO_GameSignals> gameSignals{this};
};

// The table's chat is the card tables' own.
using MYO_ChatPopupView = games::ChatPopupView;
using MYO_ChatPopupMediator = games::ChatPopupMediator;
using MYO_ChatCellView = games::ChatRowView;
using MYO_MessageCellView = games::ChatMessageCellView;
using MYO_EmojiCellView = games::ChatEmojiCellView;
using MYO_EmoticonsView = games::EmoticonsView;
using MYO_EmojiView = games::EmojiView;

} // namespace ostrel::rummy
