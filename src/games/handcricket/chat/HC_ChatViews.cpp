/*
 * Answers the shared chat's questions from Hand Cricket's own connection, game model, signals and
 * table screen. It keeps no copies, so each call sees the table and player as they stand at that
 * moment.
 */
#include "games/handcricket/chat/HC_ChatViews.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/handcricket/model/HC_GameSignals.h"
#include "games/handcricket/model/HC_IGameModel.h"
#include "games/handcricket/table/HC_GameplayScreenView.h"

namespace ostrel::handcricket {

MVK_ISocketConnection& HC_ChatTable::Connection()
{
    return socketService->HandCricket();
}

QString HC_ChatTable::TableId() const
{
    return gameModel->CurrentTable.tableId;
}

QString HC_ChatTable::MyPlayerId() const
{
    return gameModel->MyPlayerId;
}

games::ChatSeat* HC_ChatTable::Seat(const QString& sender)
{
    // The QPointer turns null once the screen is destroyed, so a message that arrives later finds
    // no seat.
    return screen ? screen->GetPlayerView(sender) : nullptr;
}

QStringList HC_ChatTable::Messages() const
{
    return gameModel->Config ? gameModel->Config->messages : QStringList();
}

Signal<>& HC_ChatTable::MessageSent()
{
    return gameSignals->OnSendMessage;
}

Signal<>& HC_ChatTable::EmojiSent()
{
    return gameSignals->OnSendEmoji;
}

} // namespace ostrel::handcricket
