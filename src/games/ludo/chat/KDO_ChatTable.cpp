/*
 * Answers the shared chat code from Ludo's services and models: which connection to use, which
 * table and player this is, and where a sender sits. It keeps no copies, so each call asks the
 * models anew.
 */
#include "games/ludo/chat/KDO_ChatTable.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/ludo/board/KDO_PlayerSeat.h"
#include "games/ludo/match/model/KDO_IBoardModel.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"

namespace ostrel::ludo {

MVK_ISocketConnection& KDO_ChatTable::Connection()
{
    return socketService->Ludo();
}

QString KDO_ChatTable::TableId() const
{
    return gameplayModel->TableId();
}

QString KDO_ChatTable::MyPlayerId() const
{
    return gameplayModel->MyPlayerId();
}

games::ChatSeat* KDO_ChatTable::Seat(const QString& sender)
{
    return KDO_PlayerSeat::Of(boardModel->FindPlayer(sender));
}

QStringList KDO_ChatTable::Messages() const
{
    // Without a config the list is empty.
    return gameModel->Config ? gameModel->Config->messages : QStringList();
}

} // namespace ostrel::ludo
