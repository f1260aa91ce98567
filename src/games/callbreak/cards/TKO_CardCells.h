#pragma once

#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/cards/TKO_CardView.h"

namespace ostrel::callbreak {

enum class TKO_CardAlignment { NONE = 0, LEFT = 1, CENTER = 2, RIGHT = 3 };

/// A place that holds one card: a seat's throw-card container, and the base of the hand's and the trick's slots.
class TKO_CardCell : public games::CardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardCell::CardCell;

    TKO_CardView* CardView() const { return qobject_cast<TKO_CardView*>(Card()); }
};

/// One slot of a seat's hand. A lit card in it is played by a tap or a drag, once.
class TKO_PlayerCardCell : public TKO_CardCell {
    Q_OBJECT
    QML_ELEMENT
    /// The side of the fan on which the slot lies.
    Q_PROPERTY(int alignment MEMBER alignment)

public:
    using TKO_CardCell::TKO_CardCell;

    TKO_CardAlignment Alignment() const { return TKO_CardAlignment(alignment); }
    void SetCard(games::CardView* card, bool setParent) override;
    void Reset(bool clearPrevious) override;
    void EnableHighlight();
    void DisableHighlight();
    /// Leaves the slot's size as it is.
    void DisableSelectedHighlight();
    void DiscardCard();

protected:
    void OnCreate() override;

private:
    void Unsubscribe();

    Inject<TKO_GameSignals> gameSignals{this};
    int alignment = int(TKO_CardAlignment::NONE);
    double initialScale = 1;
    QPointer<games::CardDrag> subscribed;
};

/// A seat's place in the trick; its card flies on to the trick's winner.
class TKO_TrickCardCell : public TKO_CardCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using TKO_CardCell::TKO_CardCell;

    /// Into `parent`, shrinking to `endScale`; with `reset` the slot is emptied when it lands.
    Tween HandCompleted(QQuickItem* parent, QPointF endScale, double time, bool reset);
};

} // namespace ostrel::callbreak
