/*
 * Answers the shared chat's questions from Rummy's own services and models; while no table is
 * current, the table id is a null string.
 */
#include "games/rummy/chat/MYO_ChatViews.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/rummy/seats/MYO_TableModel.h"

namespace ostrel::rummy {

MVK_ISocketConnection& MYO_ChatTable::Connection()
{
    return socketService->Rummy();
}

QString MYO_ChatTable::TableId() const
{
    return gameModel->CurrentTable ? gameModel->CurrentTable->tableId : QString();
}

games::ChatSeat* MYO_ChatTable::Seat(const QString& sender)
{
    return tableModel->Seats.value(sender).Get();
}

} // namespace ostrel::rummy
