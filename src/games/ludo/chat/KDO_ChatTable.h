#pragma once

#include "games/common/chat/ChatTable.h"
#include "platform/injection/Inject.h"

namespace ostrel {
class MVK_ISocketService;
}

namespace ostrel::ludo {

class KDO_IBoardModel;
class KDO_IGameModel;
class KDO_IGameplayModel;

/// What chat asks of the match, for as long as its scene lives.
class KDO_ChatTable : public games::ChatTable, public Service {
public:
    MVK_ISocketConnection& Connection() override;
    QString TableId() const override;
    QString MyPlayerId() const override;
    games::ChatSeat* Seat(const QString& sender) override;
    QStringList Messages() const override;

private:
    Inject<MVK_ISocketService> socketService{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_IGameModel> gameModel{this};
    Inject<KDO_IBoardModel> boardModel{this};
};

} // namespace ostrel::ludo
