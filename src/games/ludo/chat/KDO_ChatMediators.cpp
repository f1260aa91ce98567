/*
 * Passes the player's chat picks on as match signals, and dismisses the chat bar when a table
 * becomes ready or is synced, on top of what the shared bar mediator registers.
 */
#include "games/ludo/chat/KDO_ChatMediators.h"

#include "games/ludo/match/KDO_GameSignals.h"

namespace ostrel::ludo {

void KDO_ChatBarMediator::OnRegister()
{
    ChatBarMediator::OnRegister();
    Listen(gameSignals->TableReady, view.Get(), &games::ChatBarView::Dismiss);
    Listen(gameSignals->OnSyncTable, view.Get(), &games::ChatBarView::Dismiss);
}

void MessageMediator::Send(const games::ChatMessageRequestVo& request)
{
    gameSignals->SendMessgae.Dispatch(request);
}

void KDO_EmojiMediator::Send(const games::ChatEmojiRequestVo& request)
{
    gameSignals->SendEmoji.Dispatch(request);
}

} // namespace ostrel::ludo
