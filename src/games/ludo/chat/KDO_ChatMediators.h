#pragma once

#include "games/ludo/board/KDO_BoardMediators.h"
#include "games/ludo/chat/KDO_ChatViews.h"

namespace ostrel::ludo {

class KDO_IGameModel;

class KDO_ChatBarMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_ChatBar> view{this};

protected:
    void OnRegister() override;

private:
    void OnDelivered(const QString& sender, Picture* filler);

    Inject<KDO_IGameModel> gameModel{this};
};

class MessageMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_MessageView> view{this};

protected:
    void OnRegister() override;

private:
    void OnMessageClicked();
};

class KDO_EmojiMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_EmojiView> view{this};

protected:
    void OnRegister() override;

private:
    void OnEmojiClicked();
};

} // namespace ostrel::ludo
