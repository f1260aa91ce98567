#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/board/input/DiceChooser.h"
#include "games/common/board/pieces/Pawn.h"

namespace ostrel::games {

/// What the player presses to play: the die, the pawns, the chooser and the skip button. It decides nothing.
class BoardInput : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the player is asked to do now.
    enum class Prompt { None, Roll, Move };
    Q_ENUM(Prompt)

private:
    Q_PROPERTY(Prompt prompt MEMBER prompt NOTIFY promptChanged)
    Q_PROPERTY(bool darkMode MEMBER darkMode NOTIFY darkModeChanged)
    SCENE_REF(Button, myDice)
    SCENE_REF(Button, skipButton)
    SCENE_REF(DiceChooser, diceChooser)
    SCENE_REF(QQuickItem, hintAnimationObject)

public:
    Signal<> OnDiceClick;
    Signal<QString> OnPawnClick;
    Signal<> OnClickedSkip;

    using MVK_EventView::MVK_EventView;

    /// The player's own pawns, in place of any that were set before.
    void SetPawns(const QList<Ref<Pawn>>& pawns);
    virtual void SetPrompt(Prompt newPrompt);
    void IsModeChanged(bool isDarkMode);

    /// Offers the skip button for a turn of this length, but for its last two seconds.
    void StartSkipCountdown(double seconds);
    void StopSkipCountdown();

Q_SIGNALS:
    void promptChanged();
    void darkModeChanged();

protected:
    void OnCreate() override;

private:
    Routine OfferSkip(double seconds);

    Prompt prompt = Prompt::None;
    bool darkMode = false;
    RoutineHandle skipCountdown;
};

} // namespace ostrel::games
