#pragma once

#include "games/common/cards/CardView.h"
#include "games/common/drag/DropTarget.h"
#include "games/rummy/cards/MYO_CardView.h"
#include "ui/buttons/Button.h"

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;
class MYO_GroupCell;

/// A place of the Rummy table or hand that holds one card.
class MYO_CardCell : public games::CardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardCell::CardCell;

    MYO_CardView* CardView() const { return qobject_cast<MYO_CardView*>(Card()); }
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }

    Tween DealCard(double time, bool playSound);
    Tween ThrowCard(double moveTime, bool visiable);
    Tween ThrowCardWithPosition(QQuickItem* rect, double moveTime);
    /// Hands its card to the table, as thrown to `cellOption`; false when it holds none.
    virtual bool DiscardCard(const QString& cellOption, double time);

protected:
    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};

private:
    bool interactable = false;
};

/// A place on the table that pulses while the player may use it.
class MYO_TableCardCell : public MYO_CardCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, highlightImage)

public:
    using MYO_CardCell::MYO_CardCell;

    void SetInteractable(bool value) override;
    void SetCard(games::CardView* card, bool setParent) override;

protected:
    void OnUpdate(double deltaTime) override;
    void OnDestroy() override;

private:
    Tween pulse;
    double pulseBegan = 0;
    qint64 shownStep = -1;
};

/// The closed deck: a tap draws the card that the turn named.
class MYO_CloseDeckCardCell : public MYO_TableCardCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, mButton)

public:
    using MYO_TableCardCell::MYO_TableCardCell;

    void OnClickButton();
    void SetInteractable(bool value) override;

protected:
    void OnCreate() override;
};

/// The open pile: a tap draws its top card, and a card dropped on it in the discard part is thrown.
class MYO_OpenDeckCardCell : public MYO_TableCardCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, mButton)
    SCENE_REF(games::DropTarget, dropArea)

public:
    using MYO_TableCardCell::MYO_TableCardCell;

    void OnClickButton();
    void SetInteractable(bool value) override;
    void OnDrop(games::CardDrag* drag);

protected:
    void OnCreate() override;
};

/// Where the player's last card goes to declare.
class MYO_FinishCardCell : public MYO_TableCardCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(games::DropTarget, dropArea)

public:
    using MYO_TableCardCell::MYO_TableCardCell;

    void OnDrop(games::CardDrag* drag);

protected:
    void OnCreate() override;
};

/// Shows the round's wild card.
class MYO_WildCardCell : public MYO_CardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using MYO_CardCell::MYO_CardCell;

    void SetCard(games::CardView* card, bool setParent) override;
};

/// One card of the player's hand, in a group: tapped it is selected, dragged it swaps places in its group, joins
/// another, or is thrown on the table.
class MYO_PlayerCardCell : public MYO_CardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double selectionOffset = 20;

    using MYO_CardCell::MYO_CardCell;

    MYO_GroupCell* Group() const { return mGroup; }
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    void Clicked() { SetSelected(!selected); }
    void SetCard(games::CardView* card, bool setParent) override;
    void Reset(bool clearPrevious) override;
    Tween ThrowCard(double moveTime, bool visiable);
    /// Only on the own turn, in its discard part: anything else leaves the card in the hand.
    bool DiscardCard(const QString& cellOption, double time) override;
    void OnDrop(const QString& cellOption) { DiscardCard(cellOption, 0); }
    void SetMoveDuration(double seconds) { cooldownWaitTime = seconds; }
    void SetGroup(MYO_GroupCell* group);
    /// Forgets its group without telling it, as the group does when it lets the cell go.
    void LeaveGroup() { mGroup = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginDrag();
    void OnDrag();
    void EndDrag();
    void OnBeginDarg();
    void OnDragCard();
    void ListenToCard(bool listens);

    Ref<MYO_GroupCell> mGroup;
    double cooldownWaitTime = 0;
    bool switchPositionInProgess = false;
    Tween switchPosition;
    QPointF initialPosition;
    bool selected = false;
};

namespace MYO_GameExtensions {

/// The first lies inside the second horizontally, with more than a unit to spare on each side.
bool Is_rectsOverlap(const QRectF& myRect, const QRectF& viewport);
/// Whether the first straddles the line half its width inside the second's left edge, and its right edge.
std::pair<bool, bool> Is_rectsInsideLeftOrRight(const QRectF& myRect, const QRectF& viewport);

} // namespace MYO_GameExtensions

} // namespace ostrel::rummy
