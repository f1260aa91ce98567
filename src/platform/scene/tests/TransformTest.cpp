/*
 * Checks the conversions on a canvas, a board centred in it and a pawn on the board, against
 * positions worked out by hand. The canvas is 1080 by 1920, so the board's pivot is at (540, 960)
 * in the world. The last test builds its items from QML text instead, to have them held by anchors
 * and by bindings.
 */
#include "platform/scene/Transform.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

testing::AssertionResult Near(QPointF actual, QPointF expected)
{
    if ((actual - expected).manhattanLength() < 1e-2)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << actual.x() << ", " << actual.y();
}

class TransformTest : public testing::Test {
protected:
    TransformTest()
    {
        canvas.setSize({1080, 1920});
        // World values are in the canvas's own units, so this scale must not show in the results.
        canvas.setScale(0.5);
        board.setSize({400, 400});
        pawn.setSize({40, 80});
        Transform::SetLocalPosition(&board, {0, 0});
        Transform::SetLocalPosition(&pawn, {100, 0});
    }

    // Parents are declared first, so that children are destroyed before them. A parent that went
    // first would delete its children, which are members here.
    QQuickWindow window;
    QQuickItem canvas{window.contentItem()};
    QQuickItem board{&canvas};
    QQuickItem pawn{&board};
};

TEST_F(TransformTest, PositionsHaveYUpUnderATurnedAndScaledParent)
{
    Transform::SetRotation(&board, 90);
    Transform::SetScale(&board, {2, 3});
    // 100 to the right becomes 200 by the scale of 2, and the quarter turn points it up: 960 + 200
    // = 1160.
    EXPECT_TRUE(Near(Transform::WorldPosition(&pawn), {540, 1160}));
    EXPECT_EQ(Transform::WorldRotation(&pawn), 90);

    // 300 left of the board's pivot, turned back, is 300 up, and the scale of 3 makes that 100.
    Transform::SetWorldPosition(&pawn, {240, 960});
    EXPECT_TRUE(Near(Transform::LocalPosition(&pawn), {0, 100}));
}

TEST_F(TransformTest, ThePivotDecidesAnchoringAndResizing)
{
    pawn.setTransformOrigin(QQuickItem::Bottom);
    Transform::SetAnchoredPosition(&pawn, {0, 50});
    // The middle of the board's bottom edge is (200, 400); 50 higher, less the pawn's own pivot
    // (20, 80), is this corner.
    EXPECT_EQ(pawn.position(), QPointF(180, 270));
    Transform::SetSize(&pawn, {100, 100});
    EXPECT_EQ(Transform::WorldBounds(&pawn), QRectF(490, 810, 100, 100));
    Transform::SetFlip(&pawn, {0, 60});
    EXPECT_NEAR(Transform::WorldBounds(&pawn).width(), 50, 1e-2);
}

TEST_F(TransformTest, ANewParentKeepsTheWorldPoseOrTheLocalOne)
{
    Transform::SetRotation(&board, 90);
    Transform::SetScale(&board, 2);
    Transform::SetParent(&pawn, &canvas);
    EXPECT_TRUE(Near(Transform::WorldPosition(&pawn), {540, 1160}));
    EXPECT_EQ(Transform::Rotation(&pawn), 90);
    EXPECT_EQ(pawn.scale(), 2);

    EXPECT_EQ(Transform::SiblingIndex(&pawn), 1);
    Transform::SetAsFirstSibling(&pawn);
    EXPECT_EQ(Transform::SiblingIndex(&board), 1);

    Transform::SetParent(&pawn, &board, Transform::Keep::Local);
    // On the canvas the pawn stood 1160 - 960 = 200 above the centre, and that offset is kept.
    EXPECT_TRUE(Near(Transform::AnchoredPosition(&pawn), {0, 200}));
}

TEST_F(TransformTest, AnItemHeldByItsTemplateMovesAndStillFollowsItsParent)
{
    for (const QByteArray placing : {"anchors.centerIn: parent", "x: parent.width / 2; y: parent.height / 2"}) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem { width: 100; height: 100; Item { " + placing + " } }", {});
        const std::unique_ptr<QQuickItem> frame(qobject_cast<QQuickItem*>(component.create()));
        QQuickItem* held = frame->childItems().first();

        Transform::SetLocalPosition(held, {30, 40});
        EXPECT_TRUE(Near(Transform::WorldPosition(held), {80, 90})) << placing.data();
        Transform::SetLocalPosition(held, {0, 0});
        // Had the moves replaced the anchor or the binding, the item would stay 50 from the left
        // after this resize.
        frame->setSize({300, 300});
        EXPECT_TRUE(Near(Transform::WorldPosition(held), {150, 150})) << placing.data();
    }
}

} // namespace
} // namespace ostrel
