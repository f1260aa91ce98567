#include "games/ludo/chat/KDO_ChatMediators.h"

#include "core/signals/MVK_AppSignals.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameModel.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "games/ludo/match/protocol/KDO_ChatRecords.h"

namespace ostrel::ludo {

void KDO_ChatBarMediator::OnRegister()
{
    if (gameModel->Config) {
        for (const QString& message : std::as_const(gameModel->Config->messages))
            view->GenrateMessageView(message);
    }
    boardModel->Chat = view.Get();

    Listen(gameSignals->TableReady, view.Get(), &KDO_ChatBar::Dismiss);
    Listen(gameSignals->OnSyncTable, view.Get(), &KDO_ChatBar::Dismiss);
    Listen(appSignals->UpdateInternal, view.Get(), &KDO_ChatBar::UpdateInternal);
    Listen(gameSignals->DeliveredMessgae,
           [this](const KDO_MessgaeResVo& message) { OnDelivered(message.sender, view->messageTimeoutFillerImage); });
    Listen(gameSignals->DeliveredEmoji,
           [this](const KDO_EmojiResVo& emoji) { OnDelivered(emoji.sender, view->emojiTimeoutFillerImage); });
}

void KDO_ChatBarMediator::OnDelivered(const QString& sender, Picture* filler)
{
    if (sender == gameplayModel->MyPlayerId())
        view->StartCoolDown(filler);
}

void MessageMediator::OnRegister()
{
    Listen(view->MessageClick, &MessageMediator::OnMessageClicked);
}

void MessageMediator::OnMessageClicked()
{
    MVK_Debug::Log("On Message Clicked with msg => " + view->GetMessage());
    boardModel->Chat->ClosePanels();
    KDO_MessgaeReqVo request;
    request.sender = gameplayModel->MyPlayerId();
    request.message = view->GetMessage();
    request.tableId = gameplayModel->TableId();
    gameSignals->SendMessgae.Dispatch(request);
}

void KDO_EmojiMediator::OnRegister()
{
    Listen(view->EmojiClick, &KDO_EmojiMediator::OnEmojiClicked);
}

void KDO_EmojiMediator::OnEmojiClicked()
{
    MVK_Debug::LogFormat("On Emoji Clicked with msg => {0}", view->emojiIndex);
    boardModel->Chat->ClosePanels();
    KDO_EmojiReqVo request;
    request.sender = gameplayModel->MyPlayerId();
    request.emojiIndex = view->emojiIndex;
    request.tableId = gameplayModel->TableId();
    gameSignals->SendEmoji.Dispatch(request);
}

} // namespace ostrel::ludo
