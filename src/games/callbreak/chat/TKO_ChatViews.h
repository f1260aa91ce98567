#pragma once

#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/chat/ChatNames.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/ChatTable.h"

namespace ostrel::callbreak {

class TKO_ITableModel;

/// What chat asks of the Callbreak table: its requests carry no table, and the end of a round leaves the popup open.
class TKO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    bool NamesTable() const override { return false; }
    QString MyPlayerId() const override { return gameModel->MyPlayerID; }
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override { return gameModel->Config ? gameModel->Config->messages : QStringList(); }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_ITableModel> tableModel{this};
};

/// Gives the table's chat popup Callbreak's table.
class TKO_ChatScope : public games::ChatScope {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatScope::ChatScope;

protected:
    games::ChatTable& Table(Injector& parent) override { return parent.Get<TKO_ChatTable>(); }
};

// The table's chat is the card tables' own; its layout gives four emoji a row in portrait and five in landscape.
TABLE_CHAT_NAMES(TKO_ChatPopupView, TKO_ChatPopupMediator, TKO_ChatCellView, TKO_MessageCellView, TKO_EmojiCellView,
                 TKO_EmoticonsView, TKO_EmojiView);

} // namespace ostrel::callbreak
