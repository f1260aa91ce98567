#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/ludo/results/KDO_ResultScreenView.h"

namespace ostrel::ludo {

class KDO_IGameModel;
class KDO_IGameplayModel;
struct KDO_GameCompletedResVo;

/// What the winner and the lost screen share.
class KDO_ResultScreenMediator : public MVK_EventMediator {
protected:
    void OnRegister() override;
    void OnRemove() override;

    /// Fills the screen and starts the play-again countdown, which plays again by itself only if `playsAgainByItself`.
    void ShowResult(const QString& sound, const QString& amount, bool playsAgainByItself = true);
    virtual void OnHomeClick();

    Inject<KDO_IGameplayModel> gameplayModel{this};
    /// None for a player who has left the table.
    std::shared_ptr<const KDO_GameCompletedResVo> result;

private:
    void OnPlayAgainClick();

    ViewOf<KDO_ResultScreenView> screen{this};
    Inject<KDO_IGameModel> gameModel{this};
};

class KDO_LostScreenMediator : public KDO_ResultScreenMediator {
public:
    ViewOf<KDO_LostScreenView> view{this};

protected:
    void OnStart() override;
};

class KDO_WinnerScreenMediator : public KDO_ResultScreenMediator {
public:
    ViewOf<KDO_WinnerScreenView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnHomeClick() override;

private:
    void AskForReview(bool isForced);
};

} // namespace ostrel::ludo
