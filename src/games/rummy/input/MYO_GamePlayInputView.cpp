/*
 * Drives the row of play buttons under the hand, from their pulse and visibility up to the moves
 * they send. Clicks leave the view as one signal carrying the button's id, and the mediator turns
 * that id into a drop, a throw to a cell or a new group. In the other direction, game signals make
 * the mediator read the selection and turn status from the game model and set the buttons again.
 * The view's TurnInProgess flag links the two: ShowTurnButtons sets it and UpdateInputButtons
 * reads it.
 */
#include "games/rummy/input/MYO_GamePlayInputView.h"

#include "core/logging/MVK_Debug.h"
#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "games/rummy/seats/MYO_PlayerSeatView.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "platform/scene/Transform.h"

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

namespace {

// The pulse waits 0.5 seconds and then runs for 1, so a sequence left alone lasts 1.5 seconds.
constexpr double AttentionDelay = 0.5;
constexpr double AttentionPunch = 0.15;
constexpr double AttentionSeconds = 1;
constexpr int AttentionVibrato = 5;

} // namespace

void MYO_GamePlayButton::SetInteractable(Owner* owner, bool value)
{
    button->SetInteractable(value);
    if (value && canAnimate)
        Animate(owner);
    else
        StopAnimation();
}

void MYO_GamePlayButton::Setactive(Owner* owner, bool active)
{
    // For a button with canAnimate false, such as Drop, this branch runs on showing as well as on
    // hiding, and merely puts the scale back to 1.
    if (!active || !canAnimate)
        StopAnimation();
    button->setVisible(active);
    if (active && canAnimate)
        Animate(owner);
}

void MYO_GamePlayButton::Animate(Owner* owner)
{
    // UpdateInputButtons runs on each selection change, so a second or third selected card asks
    // for Group's pulse again. A running sequence is left alone, or it would start over each time.
    if (animationSequence.IsActive())
        return;
    animationSequence =
        Tween::Sequence(owner)
            .AppendInterval(AttentionDelay)
            .Append(Tween::PunchScale(owner, button, AttentionPunch, AttentionSeconds, AttentionVibrato));
}

void MYO_GamePlayButton::StopAnimation()
{
    // The scale is set by hand after the kill, so a pulse cut off halfway cannot leave the button
    // at an odd size.
    animationSequence.Kill(true);
    animationSequence = {};
    if (button)
        Transform::SetScale(button, 1);
}

// Binds the button on first use. Records are told apart by address, so the argument must be one of
// this view's own four members: a copy would match none of the first three and get the discard
// button.
MYO_GamePlayButton& MYO_GamePlayInputView::Record(MYO_GamePlayButton& record)
{
    if (!record.button) {
        record.button = &record == &drop ? dropButtonRef
            : &record == &declare        ? decalreButtonRef
            : &record == &group          ? groupButtonRef
                                         : discardButtonRef;
    }
    return record;
}

void MYO_GamePlayInputView::OnCreate()
{
    // The id is captured by value, so a click carries it without going back to the record.
    for (MYO_GamePlayButton* record : {&drop, &declare, &group, &discard})
        ListenToClick(Record(*record).button->Clicked, [this, id = record->id] { OnButtonClicked.Dispatch(id); });
}

void MYO_GamePlayInputView::ResetView()
{
    EnableButtonLayout(false);
    HideTurnButtons();
    SetInteractableDecalreButton(false);
    SetInteractableDiscardButton(false);
    SetActiveGroupButton(false);
}

void MYO_GamePlayInputView::ShowTurnButtons()
{
    // The flag must be set before the dispatch: the mediator answers OnShowTurnButtons with
    // UpdateInputButtons, which would keep Declare and Discard disabled if it still read false.
    TurnInProgess = true;
    SetActiveTurnButton(true);
    OnShowTurnButtons.Dispatch();
}

void MYO_GamePlayInputView::HideTurnButtons()
{
    TurnInProgess = false;
    SetActiveTurnButton(false);
}

void MYO_GamePlayInputView::SetActiveTurnButton(bool active)
{
    for (MYO_GamePlayButton* record : {&drop, &declare, &discard})
        Record(*record).Setactive(this, active);
}

void MYO_GamePlayInputMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    // The row starts hidden and stays so until EnablePlayerInput arrives and StartButtonInput
    // finds the own player playing.
    view->ResetView();
    Listen(view->OnButtonClicked, &MYO_GamePlayInputMediator::OnButtonClicked);
    Listen(view->OnShowTurnButtons, &MYO_GamePlayInputMediator::UpdateInputButtons);
    Listen(gameSignals->EnablePlayerInput, &MYO_GamePlayInputMediator::StartButtonInput);
    Listen(gameSignals->DisablePlayerInput, [this] { view->EnableButtonLayout(false); });
    Listen(gameSignals->OnSelectCardCountChanged, &MYO_GamePlayInputMediator::UpdateInputButtons);
    Listen(gameSignals->OnTurnStatusChanged, &MYO_GamePlayInputMediator::UpdateInputButtons);
    Listen(gameSignals->OnRoundEnded, [this] {
        view->SetActiveGroupButton(false);
        view->HideTurnButtons();
        CloseMaxGroupView();
    });
    Listen(panelSignals->ClearLayer, [this](int layer) {
        if (layer == MVK_PanelConstants::PopupLayer)
            maxGroupPopup = nullptr;
    });
}

void MYO_GamePlayInputMediator::OnRemove()
{
    // The popup is a panel of its own, so removing this view's mediator has to ask for its closing
    // too.
    CloseMaxGroupView();
    MVK_EventMediator::OnRemove();
}

void MYO_GamePlayInputMediator::UpdateInputButtons()
{
    const qsizetype selected = gameModel->SelectedCards.size();
    view->SetActiveGroupButton(selected > 0);
    // Discard() throws only the first selected card, so exactly one must be chosen. With three
    // selected, Group shows but Declare and Discard cannot be pressed.
    const bool presses = selected == 1 && view->TurnInProgess && gameModel->IsMyTurn()
        && gameModel->TurnStatus() == MYO_TurnStatus::DISCARD;
    view->SetInteractableDecalreButton(presses);
    view->SetInteractableDiscardButton(presses);
}

void MYO_GamePlayInputMediator::StartButtonInput()
{
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    // Without a table, without an own player at it, or with one who is not playing, this hides the
    // row even if it was showing.
    view->EnableButtonLayout(table && table->myPlayer && table->myPlayer->Playing());
}

// Declare and Discard are the same throw and differ only in the cell the card goes to.
void MYO_GamePlayInputMediator::OnButtonClicked(MYO_GamePlayButtonsId id)
{
    switch (id) {
    case MYO_GamePlayButtonsId::DROP:
        gameSignals->SendDrop.Dispatch();
        break;
    case MYO_GamePlayButtonsId::DECLARE:
        Discard(MYO_CellOptions::FINISHCARDCELL);
        break;
    case MYO_GamePlayButtonsId::GROUP:
        CreateGroup();
        break;
    case MYO_GamePlayButtonsId::DISCARD:
        Discard(MYO_CellOptions::OPENCARDCELL);
        break;
    }
}

void MYO_GamePlayInputMediator::CreateGroup()
{
    if (tableModel->CanNewGroupCreate()) {
        // Sends a copy of the list, so a listener that changes the selection during the dispatch
        // does not alter the cards it was given.
        gameSignals->CreateGroup.Dispatch(QList(gameModel->SelectedCards));
        return;
    }
    if (MYO_PlayerSeatView* seat = tableModel->GetMyPlayerSeat())
        for (MYO_PlayerCardCell* cell : seat->GetCellCards())
            cell->SetSelected(false);
    MVK_ConfirmationPopupVo popup(MYO_PanelConstants::MYO_PopupNames::CONFIRMATION_POPUP);
    popup.LayerIndex = MVK_PanelConstants::PopupLayer + 1;
    popup.Heading = "MYO_Gameplay_019";
    popup.Message = "MYO_Gameplay_020";
    popup.YesButtonText = "Common_003";
    // Keeps the panel so that the end of the round or OnRemove can close it.
    popup.OnCreated = Guard([this](MVK_PanelView* panel) { maxGroupPopup = panel; });
    OpenPanel(popup);
}

void MYO_GamePlayInputMediator::Discard(const QString& cellOption)
{
    MYO_PlayerSeatView* seat = tableModel->GetMyPlayerSeat();
    const MYO_Card selected = gameModel->SelectedCards.isEmpty() ? nullptr : gameModel->SelectedCards.first();
    if (seat && selected) {
        for (MYO_PlayerCardCell* cell : seat->GetCellCards()) {
            const MYO_CardView* card = cell->CardView();
            if (card && selected->EqualsCard(card->Vo.get())) {
                cell->DiscardCard(cellOption, ANIMATIONSPEED);
                // Stops at the first match, so one press throws at most one card. The error below
                // is reached when there is no seat, no selection or no cell with a matching card.
                return;
            }
        }
    }
    MVK_Debug::LogErrorFormat("<MYO_GamePlayInputMediator/Discard> Thrown an error {0}", "no such card in the hand");
}

void MYO_GamePlayInputMediator::CloseMaxGroupView()
{
    if (maxGroupPopup)
        panelSignals->ClosePanel.Dispatch(maxGroupPopup.Get());
    // Forgetting the panel makes a repeated call harmless: when the round ends and the mediator is
    // then removed, ClosePanel goes out once.
    maxGroupPopup = nullptr;
}

} // namespace ostrel::rummy
