/*
 * Connects the board's dice, pawns, chooser and skip button to the game's requests. Each roll or
 * move is checked against the turn state in the gameplay model, which also holds the dice that a
 * move spends. A table that is ready or a new list of movable pawns refreshes the prompt, and that
 * refresh is also when a kept tap on the die is acted on. The skip takes a detour through a
 * confirmation popup.
 */
#include "games/common/gameplay/TurnInputMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::games {

using Prompt = BoardInput::Prompt;

void TurnInputMediator::OnRegister()
{
    Listen(input->OnDiceClick, &TurnInputMediator::OnDiceClicked);
    Listen(input->OnPawnClick, &TurnInputMediator::OnPawnClicked);
    Listen(input->OnClickedSkip, &TurnInputMediator::OnClickedSkip);
    Listen(input->diceChooser->OnDiceOptionClick, &TurnInputMediator::SendMovePawnOnDiceSelected);

    Board().DiceValueContainer = input->diceChooser;
    input->IsModeChanged(preferences->GetInt(GameplayPreferenceKeys::DarkMode) != 0);
}

void TurnInputMediator::OnRemove()
{
    CloseSkipConfirmation();
}

void TurnInputMediator::OnTableReady()
{
    // Without a seat for this player the pawns stay as they are, but the prompt is still
    // refreshed.
    if (const BoardPlayer* me = Board().FindPlayer(Gameplay().MyPlayerId()))
        input->SetPawns(me->pawns);
    ShowPrompt();
}

void TurnInputMediator::OnCanMovePawns(const QList<MovablePawn>& pawns)
{
    canMovePawns = pawns;
    ShowPrompt();
}

void TurnInputMediator::OnAnyGameEventReceived()
{
    input->hintAnimationObject->setVisible(false);
}

void TurnInputMediator::OnTurnAnswered()
{
    input->StopSkipCountdown();
    input->SetPrompt(Prompt::None);
}

void TurnInputMediator::ShowPrompt()
{
    if (IsMyTurnTo(TurnState::rollDice))
        input->SetPrompt(Prompt::Roll);
    else
        input->SetPrompt(IsMyTurnTo(TurnState::movePawn) ? Prompt::Move : Prompt::None);
    // Comes after the prompt, since the state that set it may be the one the kept tap was waiting
    // for.
    ActOnKeptTap();
}

bool TurnInputMediator::IsMyTurnUnderWay() const
{
    return Gameplay().IsMyTurn() && Gameplay().CurrentState() == TurnState::waiting;
}

void TurnInputMediator::ActOnKeptTap()
{
    // The tap is used up as soon as the turn is no longer waiting. OnDiceClicked checks the state
    // again, so it rolls only if a roll is asked for; if a pawn must move or another player has
    // the turn, the tap is dropped.
    if (isRollKept && !IsMyTurnUnderWay()) {
        isRollKept = false;
        OnDiceClicked();
    }
}

bool TurnInputMediator::IsMyTurnTo(TurnState action) const
{
    return Gameplay().IsMyTurn() && Gameplay().CurrentState() == action;
}

void TurnInputMediator::OnDiceClicked()
{
    if (IsMyTurnTo(TurnState::rollDice))
        SendRollDice();
    else if (IsMyTurnUnderWay())
        isRollKept = true;
}

void TurnInputMediator::OnPawnClicked(const QString& pawnId)
{
    MVK_Debug::Log("OnPawnClicked: " + pawnId);
    const auto entry = std::ranges::find(canMovePawns, pawnId, &MovablePawn::pawn);
    // The list of movable pawns outlives the turn it came for, so finding the pawn in it is not
    // enough: the state has to ask for a move too.
    if (!IsMyTurnTo(TurnState::movePawn) || entry == canMovePawns.end())
        return;

    // With 3 and 6 listed, the chooser opens at the pawn and the choice comes back through
    // SendMovePawnOnDiceSelected. With only a 4 listed, the move goes out at once.
    if (entry->dices.size() > 1) {
        input->diceChooser->Open(pawnId, Transform::WorldPosition(Board().FindPawn(pawnId)), entry->dices);
    } else if (entry->dices.isEmpty()) {
        LogError("OnPawnClicked", "No die is listed for {0}", pawnId);
    } else {
        MVK_Debug::Log("SendMovePawn: " + pawnId);
        MovePawn(pawnId, entry->dices.first());
    }
}

void TurnInputMediator::SendMovePawnOnDiceSelected(const QString& pawnId, int diceValue)
{
    MVK_Debug::LogFormat("SendMovePawnOnDiceSelected: {0} : {1}", pawnId, diceValue);
    // The turn may have changed while the chooser was open. Then nothing is sent, but the chooser
    // closes all the same.
    if (IsMyTurnTo(TurnState::movePawn))
        MovePawn(pawnId, diceValue);
    input->diceChooser->Close();
}

void TurnInputMediator::MovePawn(const QString& pawnId, int diceValue)
{
    const int dice = Gameplay().GetRolledDice(diceValue);
    // A failed lookup leaves the held dice untouched, so the log shows them as they were. The
    // request still goes out, with -1 as its die.
    if (dice == GameplayModel::NoDice)
        SendInvalidDiceException(diceValue);
    input->diceChooser->Close();
    SendMovePawn(pawnId, dice);
}

void TurnInputMediator::SendInvalidDiceException(int dice)
{
    LogError("SendInvalidDiceException",
             "   Username: {0} | TableId: {1} | Requested dice: {2} | Dices we have: {3} | CanMovePawns: {4}",
             appModel->Profile.username, TableId(), dice, ToJson(Gameplay().GetAllRolledDices()), ToJson(canMovePawns));
}

void TurnInputMediator::OnClickedSkip()
{
    const BoardPlayer* me = Board().FindPlayer(Gameplay().MyPlayerId());
    if (!me)
        return;
    auto popup = TextNotice(
        "Confirmation_089",
        Format("Only {0} skip chances left! \n\n<color=#EDA310>Are you sure you want to skip your turn?</color>",
               me->PlayerLives));
    popup.YesButtonText = "Common_014";
    popup.NoButtonText = "Common_015";
    popup.IsCancelable = true;
    // Remembered so that CloseSkipConfirmation can close the popup from outside, as OnRemove does.
    popup.OnCreated = Guard([this](MVK_PanelView* panel) { confirmtionPopup = panel; });
    popup.OnYesButtonClicked = Guard(&TurnInputMediator::OnConfrimtionPopupClosed);
    OpenPanel(popup);
}

void TurnInputMediator::OnConfrimtionPopupClosed()
{
    OnTurnAnswered();
    SendSkipTurn();
}

void TurnInputMediator::CloseSkipConfirmation()
{
    // The reference is emptied before the dispatch, so a second call finds no popup and does
    // nothing.
    if (MVK_PanelView* popup = std::exchange(confirmtionPopup, {}))
        panelSignals->ClosePanel.Dispatch(popup);
}

} // namespace ostrel::games
