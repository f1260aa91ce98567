// bench_probe home|idle|home-idle|match-wait|home-spares CONFIG DATA: the application on the real clock, with an
// observer beside it. "home" tells of the home screen's first frame; "home-spares" of what the spare panels that the
// home screen keeps cost; the others print the processor time of all threads, in percent of the wall time, while the
// sign-in screen, the home screen or a match that waits for the player's roll stands still.

#include "Meters.h"
#include "app/Application.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "games/ludo/match/KDO_Constants.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QTimer>

using namespace ostrel;
using namespace ostrel::bench;
using namespace std::chrono_literals;

namespace {

/// Long enough for the spare panels to be built and the opening animations to end.
constexpr auto SettlingTime = 3s;
constexpr auto IdleTime = 5s;
constexpr auto WindowIdleTime = 10s;
/// A table that the sandbox's player can pay for, joined as a link would.
const QString MatchLink = "osg://Ludo/Ludo_Classic/ClassicJoin=10";

/// Prints "idle <percent of one core> <frames a second>".
void MeasureIdling(QQuickWindow& window, std::chrono::milliseconds time)
{
    if (QQuickItem* field = window.activeFocusItem())
        field->setFocus(false);
    QTimer::singleShot(SettlingTime, &window, [&window, time] {
        const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = Milliseconds(CLOCK_MONOTONIC);
        auto frames = std::make_shared<int>(0);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; });
        QTimer::singleShot(time, [=] {
            const double seconds = (Milliseconds(CLOCK_MONOTONIC) - wall) / 1000;
            const double used = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
            std::cout << "idle " << used / seconds / 10 << ' ' << *frames / seconds << std::endl;
        });
    });
}

/// The allocator's free pages given back first, so that resident memory counts only what is in use.
std::pair<double, double> MemoryInUse()
{
    malloc_trim(0);
    return {HeapMegabytes(), ResidentMegabytes()};
}

/// Once every spare is built, prints "spares <count> <heap> <resident memory>": the count, and the megabytes that
/// letting them go gives back.
void MeasureSpares(QQuickWindow& window)
{
    QTimer::singleShot(SettlingTime, &window, [&window] {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, &window, [poll] {
            Stage& stage = Stage::Get();
            const Stage::SpareCount count = stage.CountSpares();
            if (count.unfinished > 0)
                return;
            poll->stop();
            const auto [heap, resident] = MemoryInUse();
            stage.DropSpares();
            // What the panels hand to later deletion goes too.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const auto [heapAfter, residentAfter] = MemoryInUse();
            std::cout << "spares " << count.forMainScene + count.besideScene << ' ' << heap - heapAfter << ' '
                      << resident - residentAfter << std::endl;
        });
        poll->start(100);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("ostrel");
    // As the program itself starts.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication gui(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);

    app::Application application(
        {.config = MVK_BuildConfig::Load(arguments.value(2)), .dataFolder = arguments.value(3)});
    application.Start();
    QQuickWindow& window = Stage::Get().Window();
    if (window.size() != WindowSize) {
        std::cerr << "The window is not of the size that the bare program has\n";
        return EXIT_FAILURE;
    }

    const QString awaited = mode == u"idle" ? MVK_ScreenNames::LOGIN_SCREEN
        : mode == u"match-wait"             ? ludo::KDO_ScreenNames::GAMEPLAY_SCREEN
                                            : MVK_ScreenNames::HOME_SCREEN;
    const auto onDrawn = [&] {
        if (mode == u"home")
            std::cout << "home" << std::endl;
        else if (mode == u"home-spares")
            MeasureSpares(window);
        else
            MeasureIdling(window, mode == u"idle" ? IdleTime : WindowIdleTime);
    };
    Owner observer;
    observer.Listen(application.Get<MVK_PanelSignals>().OpenPanel, [&](const std::shared_ptr<MVK_IPanelVo>& panelVo) {
        if (panelVo->Name == MVK_ScreenNames::HOME_SCREEN && mode == u"match-wait") {
            const auto join = [&] { application.Get<Device>().LinkActivated.Dispatch(MatchLink); };
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window, [join] { QTimer::singleShot(1s, join); },
                Qt::SingleShotConnection);
        }
        if (panelVo->Name == awaited)
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, onDrawn, Qt::SingleShotConnection);
    });
    return QGuiApplication::exec();
}
