/*
 * Tests how a card shows its face, when it can be played from its slot, and that one drag keeps
 * out another. A small QML scene holds one slot and two cards, and the fixture listens to the
 * ThrowCard signal and collects the text of every card thrown. Some tests dispatch the drag's
 * signals directly, while the last one sends mouse events, because there the drag's own handling
 * of the pointer is under test.
 */
#include "core/logging/MVK_Debug.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/cards/TKO_CardCells.h"
#include "platform/injection/Injector.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::callbreak {
namespace {

struct CallbreakCardViews : testing::Test, Owner {
    CallbreakCardViews()
    {
        // Shared before the scene is instantiated, so that the views can find the signals when
        // they are created.
        stage.GetInjector()->Share<TKO_GameSignals>(gameSignals);
        stage.GetTemplates().Add("Hand", R"(
            import QtQuick
            import Ostrel.Games
            import Ostrel.Callbreak
            DragTable {
                anchors.fill: parent
                TKO_PlayerCardCell { objectName: "slot"; x: 100; y: 500; width: 200; height: 278 }
                TKO_Card { objectName: "card" }
                TKO_Card { objectName: "other"; x: 400; y: 500 }
            })");
        auto* table = stage.Instantiate("Hand", stage.Canvas());
        slot = table->findChild<TKO_PlayerCardCell*>("slot");
        card = table->findChild<TKO_CardView*>("card");
        other = table->findChild<TKO_CardView*>("other");
        // The clock is manual, so this step is what lets the new scene's first frame pass.
        clock.Step();
        Listen(gameSignals.ThrowCard, [this](QQuickItem*, const QString& text) { thrown.append(text); });
    }
    // Emptied in the destructor's body, while gameSignals, which the injector was given, still
    // exists.
    ~CallbreakCardViews() override { stage.GetInjector()->Clear(); }

    Clock clock{Clock::Mode::Manual};
    TKO_GameSignals gameSignals;
    Stage stage;
    TKO_PlayerCardCell* slot = nullptr;
    TKO_CardView* card = nullptr;
    TKO_CardView* other = nullptr;
    QStringList thrown;
};

TEST_F(CallbreakCardViews, ShowTheirFaceAndKeepTheLastOneReadable)
{
    // The text is suit, then rank: "H,12" is a red queen, and "S,10" below a black ten.
    card->Initialise("PL1", QString("H,12"));
    EXPECT_TRUE(card->IsCardVisible());
    EXPECT_EQ(card->face->Rank(), "Q");
    EXPECT_TRUE(card->face->IsRed());
    card->Initialise("PL1", QString("S,10"));
    EXPECT_EQ(card->face->Rank(), "10");
    EXPECT_FALSE(card->face->IsRed());
    // A semicolon does not separate suit and rank, so this text is unreadable and the card keeps
    // "S,10" from before.
    card->Initialise("PL2", QString("S;10"));
    EXPECT_EQ(card->CardText(), "S,10");

    // An empty card is a different case from an unreadable text: it does replace the last one, and
    // the face goes blank.
    card->Initialise("PL3", std::optional<TKO_CardVo>(TKO_CardVo{}));
    EXPECT_FALSE(card->IsCardVisible());
    EXPECT_TRUE(card->face->IsBlank());
}

TEST_F(CallbreakCardViews, PlayOnlyALitCardAndOnlyOnce)
{
    card->Initialise("PL1", TKO_CardVo{14, "S"});
    card->SetVisibility(true, 0);
    slot->SetCard(card, true);
    slot->SetPosition();
    // Lying in the slot is not enough; the card takes input only after the slot lights it.
    EXPECT_FALSE(card->IsInteractable());

    slot->EnableHighlight();
    EXPECT_TRUE(card->IsInteractable());
    EXPECT_TRUE(card->highlightMark->isVisible());
    card->drag->OnClick.Dispatch();
    EXPECT_THAT(thrown, testing::ElementsAre("S,14"));
    // The card hides with its own click, without waiting for an answer to the throw.
    EXPECT_FALSE(card->isVisible());

    slot->DisableHighlight();
    EXPECT_FALSE(card->IsInteractable());
    EXPECT_FALSE(card->highlightMark->isVisible());

    // A card that outlives its slot's reset plays nothing.
    slot->SetCard(card, false);
    slot->Reset(false);
    // The slot has let go of the card, so a finished drag finds nothing to play and the list keeps
    // its one entry.
    card->drag->OnCompleteDrag.Dispatch();
    EXPECT_EQ(thrown.size(), 1);
}

/// A press on the drag and a move well past the tap's reach, as a second finger on another card would give.
void PressAndPull(TKO_CardDragView* drag)
{
    for (const auto& [type, at] :
         {std::pair{QEvent::MouseButtonPress, QPointF(50, 50)}, std::pair{QEvent::MouseMove, QPointF(50, -50)}}) {
        // A move event names no button of its own and reports the left one only as held, which is
        // how Qt describes a drag. From y 50 to y -50 the pull is 100 units upwards.
        QMouseEvent event(type, at, drag->mapToScene(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Qt::LeftButton, {});
        // Sent straight to the item, so it arrives even while the window's mouse is held by
        // another card.
        QCoreApplication::sendEvent(drag, &event);
    }
}

TEST_F(CallbreakCardViews, ASecondCardIsNotDraggedWhileOneIsAndAnUnlitOneSaysNothing)
{
    QStringList logged;
    Listen(MVK_Debug::Breadcrumb(), [&](const QString& line) { logged.append(line); });
    card->Initialise("PL1", TKO_CardVo{14, "S"});
    other->Initialise("PL1", TKO_CardVo{10, "H"});
    // Neither card is lit yet, so this pull must neither start a drag nor log a line.
    PressAndPull(other->CardDragView());
    EXPECT_FALSE(other->CardDragView()->IsDragged());

    card->EnableHighlight();
    other->EnableHighlight();
    stage.Window().show();
    const QPoint start = card->mapToScene({100, 139}).toPoint();
    // The first drag goes through the window, so the card really holds the mouse when the second
    // is pulled.
    QTest::mousePress(&stage.Window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&stage.Window(), start - QPoint(0, 100));
    ASSERT_TRUE(card->CardDragView()->IsDragged());
    PressAndPull(other->CardDragView());
    EXPECT_FALSE(other->CardDragView()->IsDragged());
    // Exactly one line is expected, which also proves that the pull on the unlit card logged
    // nothing. It names the card being dragged, S,14, and not the refused one.
    EXPECT_THAT(logged, testing::ElementsAre("<TKO_CardDragView> Another card S,14 is already dargging"));
    QTest::mouseRelease(&stage.Window(), Qt::LeftButton, {}, start - QPoint(0, 100));
}

} // namespace
} // namespace ostrel::callbreak
