/*
 * Runs controls in a real window and drives them with synthetic input. A test adds QML with
 * `Show`, which also draws it so that its layout is done, then finds items by object name and
 * sends events at points within them. Time moves only through `Wait`, as the clock is manual. From
 * construction until the layers are deleted, Qt's messages go to a handler that turns them into
 * test failures.
 */
#include "ui/tests/ControlsFixture.h"

#include <QGuiApplication>

namespace ostrel::test {
namespace {

// Info messages fail the test as well. Debug messages are dropped, since this replaces the handler
// that would print them.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Two remarks about the machine, not about us.
    if (type != QtDebugMsg && !message.contains("XDG_RUNTIME_DIR") && !message.contains("propagateSizeHints"))
        ADD_FAILURE() << message.toStdString();
}

// Searches depth first and returns the first match. A hidden child is skipped with all that lies
// below it.
QQuickItem* FindBelow(QQuickItem* item, const QString& objectName)
{
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = child->isVisible() ? FindBelow(child, objectName) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

ControlsFixture::ControlsFixture()
    : previousHandler(qInstallMessageHandler(FailOnWarning))
{
    Window()->show();
    Window()->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
}

ControlsFixture::~ControlsFixture()
{
    EndLifetime();
    // Done before the old handler returns, so a warning from a layer's destruction still counts.
    // Layers already gone are null here and do no harm.
    qDeleteAll(layers);
    qInstallMessageHandler(previousHandler);
}

QQuickItem* ControlsFixture::Show(const QByteArray& items)
{
    const QString name = "Layer" + QString::number(layers.size());
    stage.GetTemplates().Add(name,
                             "import QtQuick; import QtQuick.Layouts; import Ostrel.Ui\n"
                             "Item { anchors.fill: parent; "
                                 + items + "}");
    layers.append(stage.Instantiate(name, stage.Canvas()));
    Draw();
    return layers.last();
}

QQuickItem* ControlsFixture::FindItem(const QString& objectName)
{
    return FindBelow(stage.Canvas(), objectName);
}

int& ControlsFixture::Count(Signal<>& signal)
{
    // The listener shares ownership of the counter, so the returned reference lasts only as long
    // as the listener does.
    auto count = std::make_shared<int>(0);
    Listen(signal, [count] { ++*count; });
    return *count;
}

QPoint ControlsFixture::At(const QQuickItem* item, double x, double y)
{
    return item->mapToScene({item->width() * x, item->height() * y}).toPoint();
}

void ControlsFixture::Click(const QQuickItem* item, double x, double y)
{
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(item, x, y));
}

void ControlsFixture::Type(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(character), {});
}

void ControlsFixture::Wait(double seconds)
{
    // Qt starts an animation from the event loop.
    QCoreApplication::processEvents();
    // Events come before the advance, so that an animation just started gets the whole of
    // `seconds`.
    QCoreApplication::processEvents();
    clock.Advance(seconds);
}

void ControlsFixture::Wheel(const QQuickItem* item, int notches)
{
    // One notch is 120 units, so -2 notches give -240, which scrolls down.
    QWheelEvent event(At(item), Window()->mapToGlobal(At(item)), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(Window(), &event);
}

} // namespace ostrel::test
