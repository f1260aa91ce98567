// bench_probe home|idle CONFIG DATA: the application on the real clock, with an observer beside it.

#include "Meters.h"
#include "app/Application.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"

#include <QGuiApplication>
#include <QTimer>

using namespace ostrel;
using namespace ostrel::bench;
using namespace std::chrono_literals;

namespace {

constexpr auto SettlingTime = 2s;
constexpr auto IdleTime = 5s;

void MeasureIdling(QQuickWindow& window)
{
    if (QQuickItem* field = window.activeFocusItem())
        field->setFocus(false);
    QTimer::singleShot(SettlingTime, [] {
        const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = Milliseconds(CLOCK_MONOTONIC);
        QTimer::singleShot(IdleTime, [=] {
            const double used = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
            std::cout << "idle " << 100 * used / (Milliseconds(CLOCK_MONOTONIC) - wall) << std::endl;
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("ostrel");
    const QGuiApplication gui(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool isIdling = arguments.value(1) == u"idle";

    app::Application application(
        {.config = MVK_BuildConfig::Load(arguments.value(2)), .dataFolder = arguments.value(3)});
    application.Start();
    QQuickWindow& window = Stage::Get().Window();
    if (window.size() != WindowSize) {
        std::cerr << "The window is not of the size that the bare program has\n";
        return EXIT_FAILURE;
    }

    const auto onDrawn = [&] {
        if (isIdling)
            MeasureIdling(window);
        else
            std::cout << "home" << std::endl;
    };
    Owner observer;
    observer.Listen(application.Get<MVK_PanelSignals>().OpenPanel, [&](const std::shared_ptr<MVK_IPanelVo>& panelVo) {
        if (panelVo->Name == (isIdling ? MVK_ScreenNames::LOGIN_SCREEN : MVK_ScreenNames::HOME_SCREEN))
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, onDrawn, Qt::SingleShotConnection);
    });
    return QGuiApplication::exec();
}
