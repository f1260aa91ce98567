#include "driver/AppRun.h"

#include "driver/Finder.h"
#include "platform/injection/Context.h"

#include <QQuickWindow>

namespace ostrel::test {
namespace {

/// Drawing would lay out in every frame. That is the dearest part of one, so it is done when something arrives, before
/// the test looks, and this often besides.
constexpr int FramesPerPolish = 15;

void PolishScreen()
{
    Polish(Stage::Get().Window().contentItem());
}

} // namespace

AppRun::AppRun(Lockstep& lockstep, app::Application::Options options, double clockError)
    : lockstep(lockstep)
{
    options.clockMode = Clock::Mode::Manual;
    application.emplace(std::move(options));
    Clock::Get().SetUtcNow(lockstep.Now().addMSecs(qRound64(clockError * 1000)));
    if (!qEnvironmentVariableIsSet("OSTREL_TEST_DISPLAY"))
        Stage::Get().Window().installEventFilter(this);
    // Presses aim by the items' places, so a test plays the same in any window.
    const QStringList size = qEnvironmentVariable("OSTREL_TEST_WINDOW").split('x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
        Stage::Get().Window().resize(size[0].toInt(), size[1].toInt());
}

void AppRun::Start()
{
    application->Start();
    Stage::Get().Window().requestActivate();
    lockstep.Watch(&application->Get<NetworkTraffic>());
}

AppRun::~AppRun()
{
    lockstep.Watch(nullptr);
    application.reset();
    DrainEvents();
}

void AppRun::Frame()
{
    // What the test itself has just set off goes out at the old time.
    lockstep.Settle();
    lockstep.Advance(1.0 / FrameRate);
    Stepping.Dispatch();
    Clock::Get().Step(1.0 / FrameRate);
    if (lockstep.Settle() || Clock::Get().Frame() % FramesPerPolish == 0)
        PolishScreen();
}

void AppRun::CatchUp()
{
    lockstep.Settle();
    PolishScreen();
}

Injector& AppRun::Services()
{
    return *Stage::Get().MainContext()->injector;
}

bool AppRun::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
}

} // namespace ostrel::test
