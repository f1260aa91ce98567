#pragma once

#include "games/common/board/input/BoardInput.h"
#include "games/common/effects/ButtonEffectView.h"
#include "games/common/gameplay/TurnInputMediator.h"
#include "games/megatournament/game/model/MT_GameplayModel.h"

namespace ostrel::megatournament {

/// A face of the chooser that opens over a pawn that may move with more than one held die.
using MT_DiceOption = games::DiceOption;

class MT_GameSignals;

/// The board's input of an entry's game, with a shine on the die as the turn to roll comes.
class MT_GameInput : public games::BoardInput {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::games::ButtonEffectView, diceEffect)

public:
    using BoardInput::BoardInput;

    void SetPrompt(Prompt newPrompt) override
    {
        BoardInput::SetPrompt(newPrompt);
        if (newPrompt == Prompt::Roll)
            diceEffect->Play(1);
    }
};

/// The game's turns on the shared press rules: the skip is offered with every "next", and a fresh turn closes the
/// chooser while the skip question stays.
class MT_GameInputMediator : public games::TurnInputMediator {
public:
    ViewOf<MT_GameInput> view{this};

protected:
    void OnRegister() override;

    games::GameplayModel& Gameplay() const override { return *gameplayModel; }
    games::BoardRegistry& Board() const override { return *boardModel; }
    QString TableId() const override { return gameplayModel->TableId(); }
    void SendRollDice() override;
    void SendMovePawn(const QString& pawnId, int dice) override;
    void SendSkipTurn() override;

private:
    void OnNext(const MT_NextResVo& next);

    Inject<MT_GameSignals> gameSignals{this};
    Inject<MT_IGameplayModel> gameplayModel{this};
    Inject<MT_IBoardModel> boardModel{this};
};

} // namespace ostrel::megatournament
