/*
 * Steps frames over hidden and shown trees and counts how often their items paint. The two plates
 * count at different places: one in Render itself, the other in the callback that a cached picture
 * leaves uncalled. Each test builds a scene with Show, lets frames pass on the fixture's clock,
 * and takes the picture with Draw, so paintings made ahead can be told from those made on showing.
 */
#include "ui/base/Painted.h"
#include "ui/tests/ControlsFixture.h"

#include <QPainter>

namespace ostrel::test {
namespace {

using PaintAhead = ControlsFixture;

/// A plate that counts its paintings.
class CountedPlate : public Painted {
public:
    using Painted::Painted;
    int paintings = 0;

protected:
    QImage Render() override
    {
        // Counted on entry to Render, so a call counts whether or not Paint runs its callback.
        ++paintings;
        return Paint({}, [this](QPainter& painter) { painter.fillRect(boundingRect(), Qt::darkCyan); });
    }
};

/// A plate of one colour, whose picture the cache keeps by its colour.
class ColouredPlate : public Painted {
public:
    using Painted::Painted;
    int paintings = 0;

    void SetColour(const QColor& newColour)
    {
        colour = newColour;
        Refresh();
    }

protected:
    QImage Render() override
    {
        return Paint("plate|" + colour.name(), [this](QPainter& painter) {
            // Counted inside the callback: a colour found in the cache leaves the number as it
            // was, so this counts pictures made, not calls of Render.
            ++paintings;
            painter.fillRect(boundingRect(), colour);
        });
    }

private:
    QColor colour = Qt::black;
};

// Nothing is drawn in these ten frames, so a painting counted during them was made ahead.
void StepQuietFrames(Clock& clock)
{
    for (int frame = 0; frame < 10; ++frame)
        clock.Step();
}

TEST_F(PaintAhead, AHiddenTreeIsPaintedAheadAndShownWithoutPaintingAgain)
{
    QQuickItem* layer =
        Show(R"(Item { objectName: "tree"; visible: false } Item { objectName: "other"; visible: false })");
    auto* tree = layer->findChild<QQuickItem*>("tree");
    // The plate hangs below a plain item, so the test also covers a descendant that is not a
    // direct child of the tree.
    auto* plate = new CountedPlate(new QQuickItem(tree));
    plate->setSize({100, 40});
    auto* elsewhere = new CountedPlate(layer->findChild<QQuickItem*>("other"));
    elsewhere->setSize({100, 40});

    Painted::PaintAhead(tree);
    StepQuietFrames(clock);
    EXPECT_EQ(plate->paintings, 1);
    EXPECT_EQ(elsewhere->paintings, 0) << "Only the trees asked for are painted ahead";

    // A change while hidden is painted again ahead, at the new size.
    plate->setWidth(120);
    StepQuietFrames(clock);
    EXPECT_EQ(plate->paintings, 2);

    tree->setVisible(true);
    const QImage shown = Draw();
    // Still 2: the picture made ahead at width 120 is the one now on show.
    EXPECT_EQ(plate->paintings, 2);
    // 0.95 of the width 120 is 114, right of the old edge at 100, so a picture left from the first
    // size would not do.
    EXPECT_EQ(shown.pixelColor(At(plate, 0.95, 0.5)), QColor(Qt::darkCyan));

    // Painted again when shown, as ever.
    plate->setWidth(100);
    Draw();
    EXPECT_EQ(plate->paintings, 3);
    StepQuietFrames(clock);
    EXPECT_EQ(plate->paintings, 3) << "A shown item is not painted ahead";
}

TEST_F(PaintAhead, APaintedAheadItemLooksAsIfPaintedWhenShown)
{
    const QByteArray items[] = {
        R"(Surface { x: 40; y: 60; width: 300; height: 140; radius: 30; shadow: 24; glossy: true; lip: 8; edgeWidth: 2 })",
        R"(Icon { x: 50; y: 50; name: "star"; side: 48; color: "gold"; fillColor: "gold" })",
        R"(Picture { x: 30; y: 40; width: 220; height: 160; radius: 20; source: "qrc:/qt/qml/Ostrel/Ui/brand/art/emblem.svg" })",
    };
    for (const QByteArray& item : items) {
        SCOPED_TRACE(item.toStdString());
        QQuickItem* painted = Show("Rectangle { anchors.fill: parent; color: 'black' } Item { objectName: 'tree'; "
                                   "anchors.fill: parent; visible: false; "
                                   + item + "}");
        auto* tree = painted->findChild<QQuickItem*>("tree");
        Painted::PaintAhead(tree);
        StepQuietFrames(clock);
        tree->setVisible(true);
        const QImage ahead = Draw();
        // Hidden before the second scene is drawn, or both would be in one picture.
        painted->setVisible(false);

        // The same, painted as it is shown.
        QQuickItem* direct =
            Show("Rectangle { anchors.fill: parent; color: 'black' } Item { anchors.fill: parent; " + item + "}");
        EXPECT_EQ(ahead, Draw());
        direct->setVisible(false);
    }
}

TEST_F(PaintAhead, PicturesThatNoItemHoldsAreKeptWithinABudget)
{
    QQuickItem* layer = Show("Item {}");
    // Pictures of some 4 MB each, the window being about half the design's size.
    auto* plate = new ColouredPlate(layer);
    plate->setSize({2000, 2000});
    auto* keeper = new ColouredPlate(layer);
    keeper->setSize({2000, 2000});
    keeper->SetColour(Qt::green);
    for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan}) {
        plate->SetColour(colour);
        Draw();
    }
    // Red, blue, yellow and cyan are painted once each, and green once for both plates: five in
    // all. The later counts build on this number, hence ASSERT.
    ASSERT_EQ(plate->paintings + keeper->paintings, 5);

    // Let go so far: red, blue and yellow, and red went over the budget. Green is the keeper's.
    for (const QColor colour : {Qt::yellow, Qt::green}) {
        plate->SetColour(colour);
        Draw();
    }
    EXPECT_EQ(plate->paintings + keeper->paintings, 5) << "The pictures held or let go last are found";
    plate->SetColour(Qt::red);
    Draw();
    EXPECT_EQ(plate->paintings + keeper->paintings, 6) << "The picture let go first is not kept";
}

} // namespace
} // namespace ostrel::test
