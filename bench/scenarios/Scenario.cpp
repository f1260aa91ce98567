/*
 * Holds back the window's own redraws and adds up the processor time of event deliveries. `main`
 * installs the application whose `notify` does both, while `Draw` and `EventMeter` steer it
 * through the flags below, so neither works under another application object.
 */
#include "scenarios/Scenario.h"

#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QThread>

namespace ostrel::bench {
namespace {

bool isDrawing = false;
bool isDelivering = false;
// Holds a value only while an `EventMeter` lives; there is one sum, so two meters must not
// overlap.
std::optional<double> metered;

class MeteredApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // The thread is tested first, so other threads never read these unlocked flags.
        if (QThread::currentThread() != thread() || isDrawing)
            return QGuiApplication::notify(receiver, event);
        if (event->type() == QEvent::UpdateRequest)
            return true;
        if (!metered || isDelivering)
            return QGuiApplication::notify(receiver, event);

        // Handlers may send further events; a 5 ms delivery with 2 ms nested inside adds 5, not 7.
        const QScopedValueRollback delivering(isDelivering, true);
        bool isHandled = false;
        *metered += CpuMilliseconds([&] { isHandled = QGuiApplication::notify(receiver, event); });
        return isHandled;
    }
};

} // namespace

void Draw()
{
    QQuickWindow& window = Stage::Get().Window();
    const QScopedValueRollback drawing(isDrawing, true);
    bool isDrawn = false;
    const QObject observer;
    // `observer` is destroyed before `isDrawn`, which ends the connection in time.
    QObject::connect(&window, &QQuickWindow::afterRendering, &observer, [&] { isDrawn = true; });
    window.update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    if (!isDrawn)
        throw std::runtime_error("The window was not drawn");
}

EventMeter::EventMeter()
{
    metered = 0;
}

EventMeter::~EventMeter()
{
    metered.reset();
}

double EventMeter::Take()
{
    return std::exchange(*metered, 0);
}

} // namespace ostrel::bench

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Or the driver would keep the window from being drawn at all.
    qputenv("OSTREL_TEST_DISPLAY", "1");
    QStandardPaths::setTestModeEnabled(true);
    const ostrel::bench::MeteredApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
