/*
 * Moves cards between the table's places and the player's hand, and turns taps and drags into game
 * signals. A table cell pulses while it may be used and checks the turn's status before it asks
 * for a draw or accepts a drop. A hand cell listens to the drag of its own card and to the shared
 * drag signals, through which the cells of a group make room for the dragged one. A discard goes
 * out as ThrowCard while the cell still holds its card; after that the cell leaves its group and
 * is destroyed. Selection lives both in the cell and in the game model, and SetSelected keeps the
 * two in step.
 */
#include "games/rummy/cards/MYO_CardCells.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/drag/DragTable.h"
#include "games/common/effects/SlowChange.h"
#include "games/rummy/cards/MYO_GroupCell.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

namespace {

// Used twice: as the length of the first fade to full light, and as the time of each half of the
// pulse after it.
constexpr double PulseSeconds = 0.5;
constexpr double PulseLow = 0.5;

} // namespace

Tween MYO_CardCell::DealCard(double time, bool playSound)
{
    // CardView is null for an empty cell and also for a card of another kind; the caller then gets
    // an empty Tween. The same holds for both throws below.
    MYO_CardView* card = CardView();
    return card ? card->DealCard(this, {0, 0}, {1, 1}, time, playSound) : Tween();
}

Tween MYO_CardCell::ThrowCard(double moveTime, bool visiable)
{
    MYO_CardView* card = CardView();
    return card ? card->Throw(this, {0, 0}, {1, 1}, moveTime, visiable) : Tween();
}

Tween MYO_CardCell::ThrowCardWithPosition(QQuickItem* rect, double moveTime)
{
    MYO_CardView* card = CardView();
    return card ? card->ThrowWithPosition(rect, moveTime) : Tween();
}

bool MYO_CardCell::DiscardCard(const QString& cellOption, double time)
{
    if (!IsInitialized())
        return false;
    // The signal goes out first, while the cell still holds the card its listeners may need. They
    // may take the card away, so Card() is read anew before it is hidden.
    gameSignals->ThrowCard.Dispatch(cellOption, this, time);
    if (Card())
        Card()->setVisible(false);
    return true;
}

void MYO_TableCardCell::SetInteractable(bool value)
{
    MYO_CardCell::SetInteractable(value);
    // Both the fade and the frame updates stop before either case, so that an earlier pulse cannot
    // write the opacity again after the cell has been switched off or lit anew.
    pulse.Kill();
    SetUpdating(false);
    if (!value) {
        highlightImage->setOpacity(0);
        return;
    }
    // Lit at the frame rate; the pulse that follows, while the player thinks, on the grid of slow changes.
    pulse = Tween::Fade(this, highlightImage, 1, PulseSeconds);
    pulse.OnComplete([this] {
        pulseBegan = Clock::Get().RealTime();
        SetUpdating(true);
    });
}

void MYO_TableCardCell::OnUpdate(double /*deltaTime*/)
{
    const qint64 step = games::SlowChangeStep();
    // Stores the new step and compares the old one in a single go, so the opacity is written once
    // per step and not at each frame.
    if (std::exchange(shownStep, step) == step)
        return;
    // Down to PulseLow and back up, each way in PulseSeconds.
    const double since = std::max(0.0, double(step) / games::SlowChangesPerSecond - pulseBegan);
    // Runs from 0 to 2 over one full pulse. At 0.25 s it is 0.5 and the opacity 0.75; at 0.5 s it
    // is 1 and the opacity 0.5; at 0.75 s it is 1.5, folded back to 0.5, and the opacity is 0.75
    // again.
    const double part = std::fmod(since, 2 * PulseSeconds) / PulseSeconds;
    highlightImage->setOpacity(1 - (1 - PulseLow) * (part < 1 ? part : 2 - part));
}

void MYO_TableCardCell::SetCard(games::CardView* card, bool setParent)
{
    MYO_CardCell::SetCard(card, setParent);
    card->SetInteractable(false);
}

void MYO_TableCardCell::OnDestroy()
{
    // The fade's completion refers to this cell, so it has to be stopped before the cell goes.
    pulse.Kill();
    MYO_CardCell::OnDestroy();
}

void MYO_CloseDeckCardCell::OnCreate()
{
    ListenToClick(mButton->Clicked, &MYO_CloseDeckCardCell::OnClickButton);
}

void MYO_CloseDeckCardCell::SetInteractable(bool value)
{
    MYO_TableCardCell::SetInteractable(value);
    mButton->SetInteractable(value);
}

void MYO_CloseDeckCardCell::OnClickButton()
{
    if (gameModel->TurnStatus() != MYO_TurnStatus::DRAW)
        return;
    // Without the card that the turn named there is nothing to ask for, and the turn stays open.
    if (!gameModel->CloseDeckCard) {
        MVK_Debug::LogError("<MYO_CloseDeckCardCell/OnClickButton> The turn named no card of the closed deck");
        return;
    }
    // The listeners get a copy of their own, so the card is unaffected when the model's
    // CloseDeckCard changes for the next turn.
    gameSignals->DrawCard.Dispatch(MYO_CellOptions::CLOSECARDCELL,
                                   std::make_shared<MYO_CardVo>(*gameModel->CloseDeckCard));
}

void MYO_OpenDeckCardCell::OnCreate()
{
    ListenToClick(mButton->Clicked, &MYO_OpenDeckCardCell::OnClickButton);
    Listen(dropArea->OnDrop, &MYO_OpenDeckCardCell::OnDrop);
}

void MYO_OpenDeckCardCell::SetInteractable(bool value)
{
    MYO_TableCardCell::SetInteractable(value);
    mButton->SetInteractable(value);
}

void MYO_OpenDeckCardCell::OnClickButton()
{
    const MYO_CardView* card = CardView();
    if (IsInitialized() && card && card->Vo && gameModel->TurnStatus() == MYO_TurnStatus::DRAW)
        gameSignals->DrawCard.Dispatch(MYO_CellOptions::OPENCARDCELL, card->Vo);
}

void MYO_OpenDeckCardCell::OnDrop(games::CardDrag* drag)
{
    // The drag is told which place it met. The hand cell listens to the drag's OnDrop with such an
    // option and does the discarding; this cell does not touch the card.
    if (gameModel->TurnStatus() == MYO_TurnStatus::DISCARD && gameModel->IsMyTurn())
        drag->DropDetected(MYO_CellOptions::OPENCARDCELL);
}

void MYO_FinishCardCell::OnCreate()
{
    Listen(dropArea->OnDrop, &MYO_FinishCardCell::OnDrop);
}

void MYO_FinishCardCell::OnDrop(games::CardDrag* drag)
{
    // The drop takes the same way as one on the open pile. The option alone tells the listeners of
    // ThrowCard that the card was meant to finish.
    if (gameModel->TurnStatus() == MYO_TurnStatus::DISCARD && gameModel->IsMyTurn())
        drag->DropDetected(MYO_CellOptions::FINISHCARDCELL);
}

void MYO_WildCardCell::SetCard(games::CardView* card, bool setParent)
{
    MYO_CardCell::SetCard(card, setParent);
    if (auto* view = qobject_cast<MYO_CardView*>(card))
        view->SetWildCard(true);
}

void MYO_PlayerCardCell::OnEnable()
{
    // These signals are shared by the enabled hand cells: one card's drag clears the selection of
    // the others, and each cell judges for itself whether the dragged card has reached it.
    Listen(gameSignals->OnBeginCardDrag, &MYO_PlayerCardCell::OnBeginDarg);
    Listen(gameSignals->OnCardDrag, &MYO_PlayerCardCell::OnDragCard);
}

void MYO_PlayerCardCell::OnDisable()
{
    // Deselected while the card is still at hand, so that the model forgets it too. The killed
    // cooldown will not run its callback, hence the flag is cleared by hand; otherwise the cell
    // would take part in no swap after being enabled again.
    SetSelected(false);
    switchPosition.Kill();
    switchPositionInProgess = false;
    StopListening(gameSignals->OnBeginCardDrag);
    StopListening(gameSignals->OnCardDrag);
}

void MYO_PlayerCardCell::SetSelected(bool value)
{
    // The shift below is relative, so a repeated value must not get through: selecting twice would
    // raise the cell by 40, and deselecting would bring it down by just 20.
    if (selected == value)
        return;
    selected = value;
    if (const MYO_CardView* card = CardView(); card && card->Vo) {
        if (selected)
            gameModel->AddSelectedCard(card->Vo);
        else
            gameModel->RemoveSelectedCard(card->Vo);
    }
    Transform::SetLocalPosition(
        this, Transform::LocalPosition(this) + QPointF(0, value ? selectionOffset : -selectionOffset));
}

void MYO_PlayerCardCell::SetCard(games::CardView* card, bool setParent)
{
    MYO_CardCell::SetCard(card, setParent);
    // Comes after the base call, because it connects to the drag of the card the cell holds at
    // that moment.
    ListenToCard(true);
    SetInteractable(true);
}

void MYO_PlayerCardCell::ListenToCard(bool listens)
{
    games::CardDrag* drag = Card() ? Card()->drag.Get() : nullptr;
    if (!drag)
        return;
    // The list has to match the connections below. A signal missing here would go on calling the
    // cell after it has given up the card.
    if (!listens) {
        for (SignalBase* signal : std::initializer_list<SignalBase*>{&drag->OnBeginDrag, &drag->OnDrag,
                                                                     &drag->OnEndDrag, &drag->OnClick, &drag->OnDrop})
            StopListening(*signal);
        return;
    }
    Listen(drag->OnBeginDrag, &MYO_PlayerCardCell::BeginDrag);
    Listen(drag->OnDrag, &MYO_PlayerCardCell::OnDrag);
    Listen(drag->OnEndDrag, &MYO_PlayerCardCell::EndDrag);
    Listen(drag->OnClick, &MYO_PlayerCardCell::Clicked);
    Listen(drag->OnDrop, &MYO_PlayerCardCell::OnDrop);
}

void MYO_PlayerCardCell::Reset(bool clearPrevious)
{
    if (Card()) {
        // Listening and selection end while the card is still here: after the base's Reset,
        // neither its drag nor its Vo could be reached through the cell.
        ListenToCard(false);
        SetSelected(false);
        Card()->SetInteractable(false);
    }
    // The group is not told. A caller whose group still lists the cell has to remove it first, as
    // DiscardCard does.
    mGroup = nullptr;
    MYO_CardCell::Reset(clearPrevious);
    switchPosition.Kill();
    Tween::KillAll(this);
    // The cell is on its way out after this, so callers should not use it again.
    Destroy(this);
}

Tween MYO_PlayerCardCell::ThrowCard(double moveTime, bool visiable)
{
    // Holds the card and not the cell, which may be destroyed before the card lands; the Ref is
    // empty if the card has gone as well. This method hides the base's and does not override it,
    // so a call through a MYO_CardCell pointer leaves the card's interaction as it was.
    return MYO_CardCell::ThrowCard(moveTime, visiable).OnComplete([card = Ref<games::CardView>(Card())] {
        if (card)
            card->SetInteractable(true);
    });
}

bool MYO_PlayerCardCell::DiscardCard(const QString& cellOption, double time)
{
    if (!gameModel->IsMyTurn() || gameModel->TurnStatus() != MYO_TurnStatus::DISCARD)
        return false;
    // Sent from here because Reset below stops listening to the card's drag, after which EndDrag
    // can no longer announce the end.
    gameSignals->OnEndCardDrag.Dispatch();
    MYO_CardCell::DiscardCard(cellOption, time);
    // The group has to let the cell go before Reset destroys it, or it would keep an entry for a
    // dead cell.
    if (mGroup && mGroup->RemoveCardCell(this)) {
        Reset(false);
        return true;
    }
    MVK_Debug::LogErrorFormat("<MYO_PlayerCardCell/DiscardCard> On Discard cell with card {0} cant be remove by group",
                              CardView() && CardView()->Vo ? CardView()->Vo->ToString() : "");
    return true;
}

void MYO_PlayerCardCell::SetGroup(MYO_GroupCell* group)
{
    if (mGroup && !mGroup->RemoveCardCell(this))
        MVK_Debug::LogError("<MYO_PlayerCardCell/SetGroup> failed to remove the cell from previous group, do not have "
                            "the cell");
    // Set after the old group has let go, since a group calls LeaveGroup when it removes a cell,
    // and that would wipe out the new value. A null group leaves the cell without one.
    mGroup = group;
    if (group)
        group->AddCardCell(this);
}

void MYO_PlayerCardCell::BeginDrag()
{
    if (!Card())
        return;
    // The drag lets every selection go, this card's too: its resting place is the one after.
    gameSignals->OnBeginCardDrag.Dispatch();
    initialPosition = Transform::AnchoredPosition(this);
}

void MYO_PlayerCardCell::OnDrag()
{
    if (Card())
        gameSignals->OnCardDrag.Dispatch();
}

void MYO_PlayerCardCell::EndDrag()
{
    if (!Card())
        return;
    // Just the height is restored. The x stays as it is, since swaps during the drag may have
    // given the cell another place in the row.
    Transform::SetAnchoredPosition(this, {Transform::AnchoredPosition(this).x(), initialPosition.y()});
    gameSignals->OnEndCardDrag.Dispatch();
}

void MYO_PlayerCardCell::OnBeginDarg()
{
    SetSelected(false);
}

void MYO_PlayerCardCell::OnDragCard()
{
    const games::DragTable* table = games::DragTable::Of(this);
    const games::CardDrag* drag = table ? table->Dragged() : nullptr;
    auto* draggedCell = drag ? qobject_cast<MYO_PlayerCardCell*>(drag->Home()) : nullptr;
    // A swap needs a dragged hand cell other than this one, in the same group, and no cooldown
    // running here. Cards of other groups are passed over.
    if (!draggedCell || draggedCell == this || switchPositionInProgess || !mGroup || draggedCell->Group() != mGroup)
        return;
    if (!MYO_GameExtensions::Is_rectsOverlap(Transform::WorldBounds(this), Transform::WorldBounds(drag->Card())))
        return;
    // OnCardDrag keeps coming while the card hovers. Without this pause, each one would move the
    // dragged cell again and the two could flicker back and forth.
    switchPositionInProgess = true;
    Transform::SetSiblingIndex(draggedCell, Transform::SiblingIndex(this));
    switchPosition = Tween::Sequence(this).AppendInterval(cooldownWaitTime).AppendCallback([this] {
        switchPositionInProgess = false;
    });
}

bool MYO_GameExtensions::Is_rectsOverlap(const QRectF& myRect, const QRectF& viewport)
{
    // Containment with a margin, whatever the name suggests. Against a second rectangle from 0 to
    // 100, one from 2 to 98 passes, while one from 1 to 99 fails because the comparisons are
    // strict. Heights play no part.
    return myRect.right() < viewport.right() - 1 && myRect.left() > viewport.left() + 1;
}

std::pair<bool, bool> MYO_GameExtensions::Is_rectsInsideLeftOrRight(const QRectF& myRect, const QRectF& viewport)
{
    // For a first rectangle from 90 to 150 and a second from 100 to 500, half is 30 and the lines
    // lie at 130 and 470. The first spans 130 but not 470, so the result is true, false. Touching
    // a line with an edge does not count.
    const double half = myRect.width() / 2;
    const double leftPoint = viewport.left() + half;
    const double rightPoint = viewport.right() - half;
    return {myRect.left() < leftPoint && leftPoint < myRect.right(),
            myRect.left() < rightPoint && rightPoint < myRect.right()};
}

} // namespace ostrel::rummy
