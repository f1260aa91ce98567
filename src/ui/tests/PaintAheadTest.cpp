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
        ++paintings;
        return Paint({}, [this](QPainter& painter) { painter.fillRect(boundingRect(), Qt::darkCyan); });
    }
};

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
    EXPECT_EQ(plate->paintings, 2);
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
        painted->setVisible(false);

        // The same, painted as it is shown.
        QQuickItem* direct =
            Show("Rectangle { anchors.fill: parent; color: 'black' } Item { anchors.fill: parent; " + item + "}");
        EXPECT_EQ(ahead, Draw());
        direct->setVisible(false);
    }
}

} // namespace
} // namespace ostrel::test
