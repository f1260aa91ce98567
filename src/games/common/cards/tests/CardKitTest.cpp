/*
 * Drives cards, cells and drags on a real stage with simulated mouse input and a clock that the
 * tests move by hand. The fixture builds one table from a template, puts the first card into its
 * cell and makes both cards interactable. Each test then presses, moves and releases at window
 * points worked out from the items, advances the clock past or just short of a tween's end, and
 * checks parents, positions and signal counts.
 */
#include "games/common/cards/CardView.h"
#include "games/common/drag/DragTable.h"
#include "games/common/drag/DropTarget.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

#include <QtTest/QTest>
#include <deque>
#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

/// A table with a pile that takes cards, two cells with a card each, and a cell for more.
class CardKit : public testing::Test, public Owner {
protected:
    CardKit()
    {
        // The ids connect each view to its own face and drag; the object names are what Find looks
        // up.
        stage.GetTemplates().Add("Table", R"(
            import QtQuick
            import Ostrel.Games
            DragTable {
                anchors.fill: parent
                DropTarget { objectName: "pile"; x: 600; y: 100; width: 200; height: 280 }
                CardCellBase {
                    objectName: "home"; x: 100; y: 500; width: 170; height: 236
                    CardViewBase {
                        objectName: "card"; width: 170; height: 236; face: face; drag: drag
                        CardFace { id: face }
                        CardDrag { id: drag; anchors.fill: parent }
                    }
                }
                CardCellBase {
                    objectName: "other"; x: 400; y: 500; width: 170; height: 236
                    CardViewBase {
                        objectName: "second"; width: 170; height: 236; face: face2; drag: drag2
                        CardFace { id: face2 }
                        CardDrag { id: drag2; anchors.fill: parent }
                    }
                }
            })");
        stage.Window().show();
        table = qobject_cast<DragTable*>(stage.Instantiate("Table", stage.Canvas()));
        card = Find<CardView>("card");
        home = Find<CardCell>("home");
        pile = Find<DropTarget>("pile");
        card->SetInteractable(true);
        Find<CardView>("second")->SetInteractable(true);
        // SetCard hides the card, so SetPosition must follow to show it and lay it at the cell's
        // origin.
        home->SetCard(card, false);
        home->SetPosition();
        // Grabbing renders the scene once before a test sends it mouse input.
        stage.Window().grabWindow();
    }

    template <class T>
    T* Find(const char* name)
    {
        return table->findChild<T*>(name);
    }
    /// The item's centre, or a point `offset` from it in the item's own units, y down.
    QPoint At(const QQuickItem* item, QPointF offset = {}) const
    {
        // For a card of 170 by 236 the centre is (85, 118), so an offset of (0, -140) gives (85,
        // -22), just above its top edge.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2) + offset).toPoint();
    }
    void Press(QPoint point) { QTest::mousePress(&stage.Window(), Qt::LeftButton, {}, point); }
    void MoveTo(QPoint point) { QTest::mouseMove(&stage.Window(), point); }
    void Release(QPoint point) { QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, point); }
    /// Presses the card and takes it, in steps, to `point`.
    void DragTo(const QQuickItem* item, QPoint point)
    {
        // The start is read once, because the card's own centre moves as it is dragged.
        const QPoint start = At(item);
        Press(start);
        // Four moves go a quarter of the way each, and the last lands exactly on `point`.
        for (int step = 1; step <= 4; ++step)
            MoveTo(start + (point - start) * step / 4);
    }
    /// Kept by the fixture, so that it outlives a signal whose card is destroyed.
    int& Count(Signal<>& signal)
    {
        // A deque keeps references to its elements valid as it grows at the end, so counts
        // returned earlier can still be read.
        int& count = counts.emplace_back(0);
        Listen(signal, [&count] { ++count; });
        return count;
    }

    // Declared before the clock and the stage, so it is destroyed after them and their signals
    // never count into freed memory.
    std::deque<int> counts;

    // Declared before the stage, so the clock exists for as long as the stage does.
    Clock clock{Clock::Mode::Manual};
    Stage stage;
    DragTable* table = nullptr;
    CardView* card = nullptr;
    CardCell* home = nullptr;
    DropTarget* pile = nullptr;
};

TEST_F(CardKit, ADragThatEndsOnAPlaceThatTakesItIsDroppedElseItSlidesBack)
{
    CardDrag& drag = *card->drag;
    const int& ended = Count(drag.OnEndDrag);
    QStringList dropped;
    Listen(drag.OnDrop, [&](const QString& cell) { dropped.append(cell); });
    // One listener plays both piles: it ignores the first drop and accepts the second.
    bool takes = false;
    Listen(pile->OnDrop, [&](CardDrag* onPile) {
        if (takes)
            onPile->DropDetected("Pile");
    });

    const QPointF start = Transform::LocalPosition(card);
    DragTo(card, At(pile));
    EXPECT_EQ(card->parentItem(), table->Overlay()) << "drawn above the table while held";
    EXPECT_EQ(table->Dragged(), &drag);
    Release(At(pile));
    EXPECT_EQ(ended, 1) << "the pile did not take it";
    // The card is back under its cell as soon as it is released; only its position takes time to
    // return.
    EXPECT_EQ(card->parentItem(), home);
    // Half the slide leaves the card on its way; the full time added next makes one and a half,
    // well past the end.
    clock.Advance(CardDrag::SlideBackTime / 2);
    EXPECT_NE(Transform::LocalPosition(card), start);
    clock.Advance(CardDrag::SlideBackTime);
    EXPECT_EQ(Transform::LocalPosition(card), start);

    takes = true;
    DragTo(card, At(pile));
    Release(At(pile));
    EXPECT_THAT(dropped, testing::ElementsAre("Pile"));
    // The count is still the 1 from the refused drop, so an accepted drop does not raise
    // OnEndDrag.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(drag.IsIntractable());
    EXPECT_EQ(card->parentItem(), home) << "so that clearing the cell clears the card";
    EXPECT_EQ(table->Dragged(), nullptr);
}

TEST_F(CardKit, OneCardIsDraggedAtATimeAndATapIsNoDrag)
{
    auto* second = Find<CardView>("second");
    const int& taps = Count(card->drag->OnClick);
    const int& secondBegun = Count(second->drag->OnBeginDrag);

    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, At(card));
    EXPECT_EQ(taps, 1);
    // The same click as before must now leave the count at 1.
    card->SetInteractable(false);
    QTest::mouseClick(&stage.Window(), Qt::LeftButton, {}, At(card));
    EXPECT_EQ(taps, 1);

    card->SetInteractable(true);
    DragTo(card, At(pile));
    // Begin is called directly while the first card is still held, so it must be turned down
    // without a begin signal.
    table->Begin(second->drag, {});
    EXPECT_EQ(secondBegun, 0);
    EXPECT_EQ(table->Dragged(), card->drag.Get());
    Release(At(pile));
}

TEST_F(CardKit, ACardDestroyedWhileHeldEndsTheDragQuietly)
{
    const int& ended = Count(card->drag->OnEndDrag);
    DragTo(card, At(pile));
    // A plain delete removes the card at once, in the middle of its drag, while the mouse button
    // is still down.
    delete card;
    EXPECT_EQ(table->Dragged(), nullptr);
    Release(At(pile));
    EXPECT_EQ(ended, 0);

    auto* second = Find<CardView>("second");
    const QPointF start = Transform::LocalPosition(second);
    DragTo(second, At(pile));
    // The clock is not advanced before the check, so a slide back would be caught as a wrong
    // position.
    second->drag->DisableDrag();
    EXPECT_EQ(Transform::LocalPosition(second), start) << "put back at once";
    EXPECT_EQ(second->parentItem(), Find<CardCell>("other"));
    Release(At(pile));
}

TEST_F(CardKit, AReleaseRuleMayPlayTheCardWhereItIsLetGo)
{
    CardDrag& drag = *card->drag;
    // A card dragged up the screen gets a larger y in this rule, although At counts y downwards.
    // The length limit of 150 lies between the two drags below: 140 is refused and 160 is played.
    drag.SetReleaseRule([](QPointF start, QPointF position) {
        return position.y() > start.y() && QLineF(start, position).length() >= 150;
    });
    const int& completed = Count(drag.OnCompleteDrag);
    QPoint end = At(card, {0, -140});
    DragTo(card, end);
    Release(end);
    EXPECT_EQ(completed, 0);
    // The refused card needs time to return, since the next end point is measured from where it
    // lies.
    clock.Advance(1);
    end = At(card, {0, -160});
    DragTo(card, end);
    Release(end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(drag.IsIntractable());
}

TEST_F(CardKit, AFlipTurnsEdgeOnHalfWayAndCellsKeepOrDropTheirCards)
{
    CardFace& face = *card->face;
    // The side changes at 0.2, half of 0.4. The checks fall at 0.19, just before it, at 0.21, just
    // after, and at 0.41, when the flip is over.
    card->SetVisibility(true, 0.4);
    clock.Advance(0.19);
    EXPECT_GT(std::abs(Transform::Flip(&face).y()), 80);
    EXPECT_FALSE(face.IsFaceUp());
    clock.Advance(0.02);
    EXPECT_TRUE(face.IsFaceUp());
    clock.Advance(0.2);
    EXPECT_NEAR(Transform::Flip(&face).y(), 0, 0.01);
    EXPECT_FALSE(card->SetVisibility(true, 0.4).IsActive()) << "already face up";

    auto* other = Find<CardCell>("other");
    // The cell now has two cards, with this one added last, so Reset(true) keeps it and lets
    // "second" go.
    Transform::SetParent(card, other);
    other->Reset(true);
    clock.Advance(0);
    EXPECT_THAT(other->findChildren<CardView*>(Qt::FindDirectChildrenOnly).size(), 1);
    // With somewhere to give them back to, the cards it lets go of are kept for another use.
    QList<CardView*> given;
    // The receiver must take the card from under the cell, as it does here by moving it to another
    // one.
    other->GiveCardsBackTo([&](CardView* view) {
        given.append(view);
        Transform::SetParent(view, home);
    });
    other->Reset(false);
    clock.Advance(0);
    EXPECT_FALSE(other->IsInitialized());
    // "second" went in the earlier Reset, before there was a receiver, so only this card is handed
    // over.
    EXPECT_THAT(given, testing::ElementsAre(card));
    EXPECT_FALSE(card->IsDestroyed());
}

TEST_F(CardKit, ADealOrThrowTakesTheCardIntoItsCellUprightAndSaysWhenItLeaves)
{
    auto* other = Find<CardCell>("other");
    // The card starts outside the cell, tilted and at half size, so that each value checked after
    // the deal has really changed.
    Transform::SetParent(card, table);
    Transform::SetRotation(card, 30);
    Transform::SetScale(card, 0.5);
    int started = 0;
    // Without setParent the card stays under the table, so its new parent below can only come from
    // the start of the deal.
    other->SetCard(card, false);
    EXPECT_FALSE(card->isVisible()) << "until its move shows it";
    other->DealCard(0.3, [&] { ++started; });
    clock.Advance(0);
    EXPECT_EQ(card->parentItem(), other);
    EXPECT_TRUE(card->isVisible());
    // The move takes 0.3, so 0.4 carries it past its end; `started` must still have run just once.
    clock.Advance(0.4);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(Transform::AnchoredPosition(card).x(), 0, 0.01);
    EXPECT_NEAR(Transform::Rotation(card), 0, 0.01);
    EXPECT_NEAR(Transform::Scale(card).x(), 1, 0.01);

    // The card has been face down until now, so only the throw can have turned it.
    other->ThrowCard(0.2, true);
    clock.Advance(0.3);
    EXPECT_TRUE(card->IsCardVisible()) << "turned as it left";
}

} // namespace
} // namespace ostrel::games
