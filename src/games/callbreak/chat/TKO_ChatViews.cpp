/*
 * Answers the shared chat's questions about the Callbreak table from the socket service and the
 * game's two models.
 */
#include "games/callbreak/chat/TKO_ChatViews.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/callbreak/model/TKO_TableModel.h"

namespace ostrel::callbreak {

MVK_ISocketConnection& TKO_ChatTable::Connection()
{
    return socketService->Callbreak();
}

QString TKO_ChatTable::TableId() const
{
    const TKO_TableVo* table = gameModel->CurrentTable();
    // Without a current table the id is empty.
    return table ? table->tableId : QString();
}

games::ChatSeat* TKO_ChatTable::Seat(const QString& sender)
{
    return tableModel->Seat(sender);
}

} // namespace ostrel::callbreak
