// What the application is compared with: one label in a window of the same size. Besides its memory it measures the
// references of the figures in milliseconds, in the same way as the scenarios: a frame that changes the label's text,
// and the opening of a panel of one label, first and again.

#include "Meters.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

using namespace ostrel::bench;

namespace {

constexpr int Frames = 301;
constexpr int Openings = 31;
const QByteArray Label = "import QtQuick\nText { text: 'Ostrel'; font.family: 'Noto Sans'; font.pixelSize: 24 }";

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Lays out and draws what has changed, as the scenarios' drawing does.
void Draw(QQuickWindow& window)
{
    window.update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

void MeasureFrames(QQuickWindow& window, QQuickItem& label)
{
    std::vector<double> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        frames.push_back(CpuMilliseconds([&] {
            label.setProperty("text", QString("Ostrel %1").arg(frame));
            Draw(window);
        }));
    }
    Sample("bare_frame_ms", Median(frames));
}

/// A panel of its own text, made from a component compiled at the first opening, as a template is.
void MeasureOpenings(QQuickWindow& window, QQmlEngine& engine)
{
    std::unique_ptr<QQmlComponent> component;
    std::vector<double> reopenings;
    for (int opening = 0; opening < Openings; ++opening) {
        std::unique_ptr<QQuickItem> panel;
        const double cost = CpuMilliseconds([&] {
            if (!component) {
                component = std::make_unique<QQmlComponent>(&engine);
                component->setData(QByteArray(Label).replace("Ostrel", "Panel"), QUrl("bare/Panel.qml"));
            }
            panel.reset(qobject_cast<QQuickItem*>(component->create()));
            panel->setY(100);
            panel->setParentItem(window.contentItem());
            Draw(window);
        });
        opening == 0 ? Sample("bare_panel_first_open_ms", cost) : reopenings.push_back(cost);
        panel.reset();
        Draw(window);
    }
    Sample("bare_panel_open_ms", Median(reopenings));
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication gui(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    component.setData(Label, {});
    const std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
    if (!label)
        return EXIT_FAILURE;
    label->setParentItem(window.contentItem());

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            Sample("bare_rss_mb", ResidentMegabytes());
            // Not inside the frame that has just been drawn.
            QMetaObject::invokeMethod(
                &window,
                [&] {
                    const auto done = qScopeGuard([] { QCoreApplication::exit(); });
                    MeasureFrames(window, *label);
                    MeasureOpenings(window, engine);
                },
                Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    window.resize(WindowSize);
    window.show();
    return QGuiApplication::exec();
}
