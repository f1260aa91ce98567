#pragma once

#include "games/common/gameplay/TurnInputMediator.h"
#include "games/ludo/board/KDO_GameInput.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"

namespace ostrel::ludo {

class KDO_GameSignals;
class KDO_IGameplayModel;
class KDO_IBoardModel;

/// Ludo's turns on the shared press rules: the skip is offered for each turn of this player, and another's turn
/// closes the skip question.
class KDO_GameInputMediator : public games::TurnInputMediator {
public:
    ViewOf<KDO_GameInput> view{this};

protected:
    void OnRegister() override;

    games::GameplayModel& Gameplay() const override;
    games::BoardRegistry& Board() const override;
    QString TableId() const override;
    void SendRollDice() override;
    void SendMovePawn(const QString& pawnId, int dice) override;
    void SendSkipTurn() override;

private:
    void OnNext(const KDO_NextResVo& next);

    Inject<KDO_GameSignals> gameSignals{this};
    Inject<KDO_IGameplayModel> gameplayModel{this};
    Inject<KDO_IBoardModel> boardModel{this};
};

} // namespace ostrel::ludo
