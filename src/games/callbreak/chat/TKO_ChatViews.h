#pragma once

#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatTable.h"

namespace ostrel::callbreak {

class TKO_ITableModel;

/// What chat asks of the Callbreak table.
class TKO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    QString MyPlayerId() const override { return gameModel->MyPlayerID; }
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override { return gameModel->Config ? gameModel->Config->messages : QStringList(); }

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_ITableModel> tableModel{this};
};

/// The quick messages and the emoji of the table, four emoji a row in portrait and five in landscape.
class TKO_ChatPopupView : public games::ChatBarView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatBarView::ChatBarView;
};

class TKO_ChatPopupMediator : public games::ChatBarMediator { };

class TKO_MessageCellView : public games::ChatMessageView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatMessageView::ChatMessageView;
};

class TKO_EmojiCellView : public games::ChatEmojiView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ChatEmojiView::ChatEmojiView;
};

/// Only the position of the chosen message travels, and no table.
class TKO_MessageCellMediator : public games::ChatMessageMediator {
protected:
    void Send(const games::ChatMessageRequestVo& request) override;

private:
    Inject<TKO_GameSignals> gameSignals{this};
};

class TKO_EmojiCellMediator : public games::ChatEmojiMediator {
protected:
    void Send(const games::ChatEmojiRequestVo& request) override;

private:
    Inject<TKO_GameSignals> gameSignals{this};
};

} // namespace ostrel::callbreak
