/*
 * Answers the shared chat's questions from the screen last given to SetScreen and lends it the
 * game's own send signals. The screen sits in a QPointer, which turns null once the screen is
 * destroyed. From then on both ids are empty, no seat is found, and opening or closing leaves the
 * bar alone.
 */
#include "games/tresko/chat/TRO_ChatViews.h"

#include "games/tresko/match/TRO_GameSignals.h"
#include "games/tresko/match/model/TRO_IGameModel.h"
#include "games/tresko/table/TRO_GameplayScreenView.h"

namespace ostrel::tresko {

QString TRO_ChatTable::TableId() const
{
    return screen ? screen->TableVo().tableId : QString();
}

QString TRO_ChatTable::MyPlayerId() const
{
    return screen ? screen->TableVo().myPlayerId : QString();
}

games::ChatSeat* TRO_ChatTable::Seat(const QString& sender)
{
    TRO_PlayerView* seat = screen ? screen->GetPlayerView(sender) : nullptr;
    // The view counts only if its own id equals the sender, so a message can't appear over another
    // player's seat.
    return seat && seat->GetPlayerId() == sender ? seat : nullptr;
}

QStringList TRO_ChatTable::Messages() const
{
    return gameModel->Config ? gameModel->Config->messages : QStringList();
}

void TRO_ChatTable::ChatOpening()
{
    if (!screen)
        return;
    // The chat takes the raise popup's place.
    screen->Bar()->ClosePopup(false);
    screen->Bar()->SetChatPopupOpen(true);
}

bool TRO_ChatTable::ChatClosing()
{
    // Once the raise popup has cleared the flag, only a reset puts the chat down.
    if (!screen || !screen->Bar()->IsChatPopupOpen())
        return false;
    screen->Bar()->SetChatPopupOpen(false);
    return true;
}

Signal<>& TRO_ChatTable::MessageSent()
{
    return gameSignals->OnSendMessage;
}

Signal<>& TRO_ChatTable::EmojiSent()
{
    return gameSignals->OnSendEmoji;
}

} // namespace ostrel::tresko
