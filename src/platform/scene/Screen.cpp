/*
 * Keeps a canvas of fixed design size scaled and centred in a window of another size, and turns
 * window events into the program's own signals. The constructor connects size, focus, minimising
 * and quitting to FitCanvas, SetFocused, SetPaused and Quitting. The setters act only on a change,
 * so that listeners hear no repeats when something other than the window calls them too.
 */
#include "platform/scene/Screen.h"

#include "platform/routines/Clock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace ostrel {
namespace {

constexpr QSizeF Portrait(1080, 1920);
constexpr QSize PreferredWindow(540, 960);
constexpr QSize SmallestWindow(270, 270);
constexpr double LargestShareOfDisplay = 0.9;

QSize StartSize(const QScreen* display)
{
    // Under test the size must not depend on the machine.
    if (Clock::Get().IsManual() || !display)
        return PreferredWindow;
    // The bound only shrinks: with 1366 by 728 available, nine tenths limit the height to 655, and
    // keeping the shape gives 368 by 655.
    return PreferredWindow.scaled(PreferredWindow.boundedTo(display->availableSize() * LargestShareOfDisplay),
                                  Qt::KeepAspectRatio);
}

} // namespace

Screen::Screen()
    : window(std::make_unique<QQuickWindow>())
    , canvas(new QQuickItem(window->contentItem()))
{
    // No multisampling of the whole window: every picture is painted smooth already, and on a software rasteriser
    // it doubled the cost of each frame. A shape asks for its own, on a layer (`layer.samples`).
    window->setColor(Qt::black);
    window->setMinimumSize(SmallestWindow);
    window->resize(StartSize(window->screen()));

    // FitCanvas computes where the scaled top left corner goes; scaling about the centre, Qt's
    // default, would shift the canvas.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    FitCanvas();

    QObject::connect(window.get(), &QWindow::widthChanged, canvas, [this] { FitCanvas(); });
    QObject::connect(window.get(), &QWindow::heightChanged, canvas, [this] { FitCanvas(); });
    QObject::connect(window.get(), &QWindow::activeChanged, canvas, [this] { SetFocused(window->isActive()); });
    QObject::connect(window.get(), &QWindow::windowStateChanged, canvas,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, canvas, [this] { Quitting.Dispatch(); });
}

Screen::~Screen()
{
    // A window being torn down may still change its state, and the handlers would then run on a
    // half destroyed Screen.
    window->disconnect(canvas);
}

QSizeF Screen::Size() const
{
    return landscape ? Portrait.transposed() : Portrait;
}

void Screen::SetLandscape(bool isLandscape)
{
    if (std::exchange(landscape, isLandscape) == isLandscape)
        return;
    if (window->windowState() == Qt::WindowNoState)
        window->resize(window->size().transposed());
    // Needed even after the resize: a maximised or square window keeps its size, so no size signal
    // comes, yet the design size has changed.
    FitCanvas();
}

void Screen::KeepAwake()
{
    if (Clock::Get().IsManual() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The desktop lifts the request by itself when the program ends.
    const QString service = "org.freedesktop.ScreenSaver";
    auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    QDBusConnection::sessionBus().send(request << QCoreApplication::applicationName() << QString("Playing"));
}

double Screen::RefreshRate() const
{
    return window->screen() ? window->screen()->refreshRate() : 0;
}

void Screen::SetPaused(bool isPaused)
{
    if (std::exchange(paused, isPaused) == isPaused)
        return;
    Clock::Get().SetPaused(paused);
    PauseChanged.Dispatch(paused);
}

void Screen::SetFocused(bool isFocused)
{
    if (std::exchange(focused, isFocused) != isFocused)
        FocusChanged.Dispatch(focused);
}

void Screen::FitCanvas()
{
    const QSizeF design = Size();
    // The tighter side decides: a 1000 by 960 window shows the portrait canvas at 0.5, 540 wide,
    // with 230 left on either side.
    const double scale = std::min(window->width() / design.width(), window->height() / design.height());
    canvas->setSize(design);
    canvas->setScale(scale);
    canvas->setPosition({std::round((window->width() - design.width() * scale) / 2),
                         std::round((window->height() - design.height() * scale) / 2)});
}

} // namespace ostrel
