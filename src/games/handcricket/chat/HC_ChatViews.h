#pragma once

#include "games/common/chat/ChatNames.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/ChatTable.h"
#include "platform/injection/Inject.h"

#include <QPointer>

namespace ostrel {
class MVK_ISocketService;
}

namespace ostrel::handcricket {

class HC_GameplayScreenView;
class HC_GameSignals;
class HC_IGameModel;

/// What chat asks of the Hand Cricket table: its requests carry no table, and its seats are the table screen's.
class HC_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    bool NamesTable() const override { return false; }
    QString MyPlayerId() const override;
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override;
    Signal<>& MessageSent() override;
    Signal<>& EmojiSent() override;

    /// The table screen whose seats show what arrives, while it is open.
    void SetScreen(HC_GameplayScreenView* view) { screen = view; }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<HC_IGameModel> gameModel{this};
    Inject<HC_GameSignals> gameSignals{this};
    QPointer<HC_GameplayScreenView> screen;
};

/// Gives the table's chat popup Hand Cricket's table.
class HC_ChatScope : public games::ChatScope {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatScope::ChatScope;

protected:
    games::ChatTable& Table(Injector& parent) override { return parent.Get<HC_ChatTable>(); }
};

// The table's chat is the card tables' own.
TABLE_CHAT_NAMES(HC_ChatPopupView, HC_ChatPopupMediator, HC_ChatCellView, HC_MessageCellView, HC_EmojiCellView,
                 HC_EmoticonsView, HC_EmojiView);

} // namespace ostrel::handcricket
