#pragma once

#include "games/common/board/input/BoardInput.h"
#include "games/ludo/effects/KDO_ButtonEffectView.h"

namespace ostrel::ludo {

/// A face of the chooser that opens over a pawn that may move with more than one held die.
using KDO_DiceOption = games::DiceOption;

/// The board's input, with a shine and a wave on the die as the turn to roll comes.
class KDO_GameInput : public games::BoardInput {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(KDO_ButtonEffectView, diceEffect)

public:
    using BoardInput::BoardInput;

    void SetPrompt(Prompt newPrompt) override
    {
        BoardInput::SetPrompt(newPrompt);
        if (newPrompt == Prompt::Roll)
            diceEffect->Play(1);
    }
};

} // namespace ostrel::ludo
