/*
 * Checks where a row puts its children, how they travel after a change of order, and how a grey
 * picture differs from a coloured one. The row tests read the x of the children at chosen moments,
 * so the waits are tied to the moveDuration of 0.2 seconds. The picture test compares single
 * pixels of a drawn frame.
 */
#include "ui/lists/GlidingRow.h"
#include "platform/scene/Transform.h"
#include "ui/pictures/GreyPicture.h"
#include "ui/tests/ControlsFixture.h"

namespace ostrel::test {
namespace {

using GlidingRowTest = ControlsFixture;

QList<double> Xs(const GlidingRow* row)
{
    QList<double> xs;
    for (const QQuickItem* child : row->childItems())
        xs.append(child->x());
    return xs;
}

TEST_F(GlidingRowTest, LaysOutInChildOrderOverlappingAndGlidesToNewPlaces)
{
    Show(R"(GlidingRow {
        objectName: "row"; spacing: -60; moveDuration: 0.2
        Rectangle { width: 100; height: 140 } Rectangle { width: 100; height: 140 } Rectangle { width: 100; height: 140 }
    })");
    auto* row = Find<GlidingRow>("row");
    // Each step is the width plus the spacing, 100 - 60 = 40, and the whole is 3 * 100 - 2 * 60 =
    // 180.
    EXPECT_THAT(Xs(row), testing::ElementsAre(0, 40, 80));
    EXPECT_EQ(row->implicitWidth(), 180);

    QQuickItem* first = row->childItems().first();
    Transform::SetSiblingIndex(first, 2);
    Draw();
    // Half of the moveDuration, so the child must be between its old place at 0 and its new one at
    // 80.
    Wait(0.1);
    EXPECT_GT(first->x(), 0);
    EXPECT_LT(first->x(), 80) << "on its way";
    Wait(0.2);
    // The places are the same as before because they go by child order; the next check shows that
    // another child now holds the last one.
    EXPECT_THAT(Xs(row), testing::ElementsAre(0, 40, 80));
    EXPECT_EQ(row->childItems().last(), first);

    row->SetArranging(false);
    row->SetSpacing(-20);
    Draw();
    Wait(0.3);
    EXPECT_THAT(Xs(row), testing::ElementsAre(0, 40, 80)) << "switched off";
    row->SetArranging(true);
    row->Rebuild();
    // The step is now 100 - 20 = 80. No frame or wait comes between Rebuild and this check, so the
    // children must jump and not glide.
    EXPECT_THAT(Xs(row), testing::ElementsAre(0, 80, 160)) << "at once";
}

TEST_F(GlidingRowTest, AGreyPictureKeepsItsShapeAndLosesItsColour)
{
    Show(R"(
        GreyPicture { objectName: "grey"; x: 0; width: 100; height: 100; color: "#FF0000" }
        GreyPicture { objectName: "colour"; x: 200; width: 100; height: 100; color: "#FF0000"; grey: false }
    )");
    const QImage shot = Draw();
    const QColor grey = shot.pixelColor(At(Find<QQuickItem>("grey")));
    const QColor colour = shot.pixelColor(At(Find<QQuickItem>("colour")));
    // Equal channels mean no hue, and a value above 0 rules out plain black, which would pass the
    // first two checks.
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.red(), 0);
    EXPECT_EQ(colour, QColor("#FF0000"));
}

} // namespace
} // namespace ostrel::test
