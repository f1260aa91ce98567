#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/board/BoardRegistry.h"
#include "games/common/board/input/BoardInput.h"
#include "games/common/gameplay/GameplayModel.h"
#include "games/common/gameplay/TurnRecords.h"

namespace ostrel {
class MVK_PanelView;
class PreferenceFile;
} // namespace ostrel

namespace ostrel::games {

/// Turns presses on a board's input into requests, but only those that the server's last turn allows. The game says
/// how its requests go out, and calls the handlers below from its own signals: when its turns begin decides when the
/// skip is offered, and what ends a turn for it closes the chooser and the skip question.
class TurnInputMediator : public MVK_EventMediator {
public:
    ViewOf<BoardInput> input{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

    virtual GameplayModel& Gameplay() const = 0;
    virtual BoardRegistry& Board() const = 0;
    virtual QString TableId() const = 0;
    virtual void SendRollDice() = 0;
    /// `dice` is `GameplayModel::NoDice` where the player holds none of that value; the server says what then.
    virtual void SendMovePawn(const QString& pawnId, int dice) = 0;
    virtual void SendSkipTurn() = 0;

    /// The board is set up, or synchronised.
    void OnTableReady();
    void OnCanMovePawns(const QList<MovablePawn>& pawns);
    void OnAnyGameEventReceived();
    /// A request for the turn has gone out.
    void OnTurnAnswered();
    /// A tap kept for a turn that has passed to another player is forgotten.
    void ForgetKeptTap() { isRollKept = false; }
    void CloseSkipConfirmation();

private:
    void ShowPrompt();
    bool IsMyTurnTo(TurnState action) const;
    /// The player's turn goes on, but what the server said last still plays on the board.
    bool IsMyTurnUnderWay() const;
    void ActOnKeptTap();

    void OnDiceClicked();
    void OnPawnClicked(const QString& pawnId);
    void SendMovePawnOnDiceSelected(const QString& pawnId, int diceValue);
    void MovePawn(const QString& pawnId, int diceValue);
    void SendInvalidDiceException(int dice);

    void OnClickedSkip();
    void OnConfrimtionPopupClosed();

    Inject<PreferenceFile> preferences{this};
    QList<MovablePawn> canMovePawns;
    Weak<MVK_PanelView> confirmtionPopup;
    /// A tap on the die made while the turn was under way, as after a six: it rolls once the turn asks for a roll.
    /// Pawns need none, since one takes a tap only while it may move, and glows then.
    bool isRollKept = false;
};

} // namespace ostrel::games
