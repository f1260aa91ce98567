/*
 * Runs a command whose animation never ends, through a real binder and a clock moved by hand. The
 * command leaves its release callback in the shared `Queue`, so that the test can call it during
 * the run and again after the end, and counts the completions there.
 */
#include "games/common/events/QueuedEventCommand.h"

#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_CoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

struct Queue : Service {
    Signal<> Completed;
    int completions = 0;
    bool animationEnded = false;
    bool animationUnwound = false;
    std::function<void()> release;
};

/// An event whose animation never ends by itself.
struct Stuck : QueuedEventCommand {
    Inject<Queue> queue{this};

    void Execute() override
    {
        QueuedEventCommand::Execute();
        queue->release = Callback([this] { Release(); });
        StartRoutine([this]() -> Routine {
            // Runs when the routine's frame is destroyed, which shows that the end of the command
            // also ended its animation.
            const auto unwound = qScopeGuard([this] { queue->animationUnwound = true; });
            co_await Until([] { return false; });
            // Out of reach while the condition above stays false; the flag would show a routine
            // that was resumed instead of stopped.
            queue->animationEnded = true;
        });
    }

protected:
    Signal<>& Completion() override { return queue->Completed; }
};

struct OpenContext : Context {
    using Context::Context;
    void SetUpBindings() override { }
};

struct QueuedEventCommandTest : testing::Test {
    QueuedEventCommandTest()
    {
        root.injector->BindSingleton<Queue>();
        root.injector->BindSingleton<MVK_AppSignals>();
        root.injector->BindSingleton<MVK_PanelSignals>();
        root.injector->BindSingleton<MVK_ICoroutineService, MVK_CoroutineService>();
        root.commandBinder.Bind<Stuck>(event);
        queue().Listen(queue().Completed, [this] { ++queue().completions; });
    }
    Queue& queue() { return root.injector->Get<Queue>(); }

    // Declared before the context, so it is built first and outlives the commands that run on it.
    Clock clock{Clock::Mode::Manual};
    OpenContext root{nullptr};
    Signal<> event;
};

TEST_F(QueuedEventCommandTest, CompletesOnceWhetherReleasedOrTimedOut)
{
    // Both rounds use the same context and binding, so the second also shows that the event can
    // run again after a release.
    for (const bool timesOut : {false, true}) {
        SCOPED_TRACE(timesOut ? "timed out" : "released");
        queue().completions = 0;
        queue().animationUnwound = false;
        event.Dispatch();
        // The limit is 5 seconds: 5.1 passes it, while 1 leaves the command running for the
        // release below.
        clock.Advance(timesOut ? 5.1 : 1);
        if (!timesOut)
            queue().release();
        EXPECT_EQ(queue().completions, 1);
        EXPECT_TRUE(queue().animationUnwound);
        // A late answer, a second release or the limit passing after the end report nothing more.
        queue().release();
        clock.Advance(10);
        EXPECT_EQ(queue().completions, 1);
        EXPECT_FALSE(queue().animationEnded);
    }
}

} // namespace
} // namespace ostrel::games
