/*
 * Answers the shared chat's questions for this game: the connection comes from the socket service,
 * the table and messages from the game model, and the seats from the table screen.
 */
#include "games/snakesandladders/chat/SNL_ChatViews.h"

#include "core/socket/MVK_ISocketService.h"
#include "games/snakesandladders/model/SNL_GameSignals.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"
#include "games/snakesandladders/table/SNL_GameplayScreenView.h"

namespace ostrel::snakesandladders {

// Defined here, where the types that the header only declares are complete.
SNL_ChatTable::~SNL_ChatTable() = default;

void SNL_ChatTable::SetScreen(SNL_GameplayScreenView* view)
{
    // The pointer clears itself when the view is destroyed.
    screen = view;
}

MVK_ISocketConnection& SNL_ChatTable::Connection()
{
    return socketService->SnakesAndLadders();
}

QString SNL_ChatTable::TableId() const
{
    return gameModel->CurrentTable.tableId;
}

QString SNL_ChatTable::MyPlayerId() const
{
    // The screen knows the player's number after a renumbering in the wait, or a replay after a restart.
    if (screen && !screen->MyPlayerId().isEmpty())
        return screen->MyPlayerId();
    return gameModel->CurrentTable.myPlayerId;
}

// Null while no table screen is set.
games::ChatSeat* SNL_ChatTable::Seat(const QString& sender)
{
    return screen ? screen->GetPlayerView(sender) : nullptr;
}

QStringList SNL_ChatTable::Messages() const
{
    // Before a configuration is there, the list is empty.
    return gameModel->Config ? gameModel->Config->messages : QStringList();
}

Signal<>& SNL_ChatTable::MessageSent()
{
    return gameSignals->OnSendMessage;
}

Signal<>& SNL_ChatTable::EmojiSent()
{
    return gameSignals->OnSendEmoji;
}

} // namespace ostrel::snakesandladders
