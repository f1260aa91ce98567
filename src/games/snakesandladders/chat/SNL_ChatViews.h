#pragma once

#include "games/common/chat/ChatNames.h"
#include "games/common/chat/ChatScope.h"
#include "games/common/chat/ChatTable.h"
#include "platform/injection/Inject.h"

#include <QPointer>

namespace ostrel {
class MVK_ISocketService;
}

namespace ostrel::snakesandladders {

class SNL_GameplayScreenView;
class SNL_GameSignals;
class SNL_IGameModel;

/// What chat asks of the Snakes and Ladders table: its requests carry no table, and its seats are the table screen's.
class SNL_ChatTable : public games::ChatTable, public Service {
public:
    ~SNL_ChatTable() override;

    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    bool NamesTable() const override { return false; }
    QString MyPlayerId() const override;
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override;
    Signal<>& MessageSent() override;
    Signal<>& EmojiSent() override;

    /// The table screen whose seats show what arrives, while it is open.
    void SetScreen(SNL_GameplayScreenView* view);

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<SNL_IGameModel> gameModel{this};
    Inject<SNL_GameSignals> gameSignals{this};
    QPointer<SNL_GameplayScreenView> screen;
};

/// Gives the table's chat popup Snakes and Ladders' table.
class SNL_ChatScope : public games::ChatScope {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatScope::ChatScope;

protected:
    games::ChatTable& Table(Injector& parent) override { return parent.Get<SNL_ChatTable>(); }
};

// The table's chat is the card tables' own.
TABLE_CHAT_NAMES(SNL_ChatPopupView, SNL_ChatPopupMediator, SNL_ChatCellView, SNL_MessageCellView, SNL_EmojiCellView,
                 SNL_EmoticonsView, SNL_EmojiView);

} // namespace ostrel::snakesandladders
