/*
 * Tests injection, command sequences and the end of a child context. Commands and the listener
 * append to the trace of one shared Desk, so a single string shows which of them ran, in what
 * order and with which payload. Waiting leaves its callback in the Desk's answer, and a test calls
 * it to let the sequence go on or fail.
 */
#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"
#include "support/FaultLog.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Desk : Service {
    std::string trace;
    std::function<void(bool)> answer;
};
struct Line { };
struct Caller : Service {
    Inject<Desk> desk{this};
    Inject<Line> first{this};
    Inject<Line> second{this};
};

template <char Name>
struct Step : Command {
    Inject<Desk> desk{this};
    void Execute() override { desk->trace += Name + std::to_string(std::any_cast<int>(data.at(0))); }
};
struct Waiting : Command {
    Inject<Desk> desk{this};
    void Execute() override
    {
        Retain();
        desk->answer = Callback(&Waiting::Answer);
    }
    void Answer(bool succeeded)
    {
        desk->trace += "!";
        if (!succeeded)
            Fail();
        Release();
    }
};
struct Broken : Command {
    void Execute() override { throw std::runtime_error("broken command"); }
};

struct OpenContext : Context {
    using Context::Context;
    void SetUpBindings() override { }
};

struct ContextTest : testing::Test {
    ContextTest() { root.injector->BindSingleton<Desk>().CrossContext(); }
    Desk& desk() { return root.injector->Get<Desk>(); }

    // Declared before root so that it is destroyed after it: the binder's destructor may still
    // hand commands to the clock.
    Clock clock{Clock::Mode::Manual};
    OpenContext root{nullptr};
    Signal<int> signal;
};

TEST_F(ContextTest, AChildSeesOnlyWhatIsSharedAndAMissingBindingNamesItsType)
{
    root.injector->BindPerInjection<Line>();
    root.injector->BindSingleton<Caller>();
    auto& caller = root.injector->Get<Caller>();
    EXPECT_NE(caller.first.Get(), caller.second.Get());
    EXPECT_EQ(caller.first.Get(), caller.first.Get());

    OpenContext child(root.injector);
    EXPECT_EQ(&child.injector->Get<Desk>(), caller.desk.Get());
    // Caller is bound in the root without CrossContext, so the child must not find it.
    EXPECT_THAT([&] { child.injector->Get<Caller>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Caller")));
}

TEST_F(ContextTest, ASequenceWaitsForEachCommandAndEndsAtAFailure)
{
    root.commandBinder.Bind<Step<'a'>, Waiting, Step<'b'>>(signal);
    root.commandBinder.Bind<Step<'x'>>(signal);
    desk().Listen(signal, [&] { desk().trace += "listener "; });

    signal.Dispatch(1);
    clock.Step();
    // The listener comes first although it was added last, and b waits because Waiting has not
    // been released.
    EXPECT_EQ(desk().trace, "listener a1x1");
    desk().answer(true);
    clock.Step();
    // An ended command still answers a late call, but moves nothing on twice.
    desk().answer(true);
    EXPECT_EQ(std::exchange(desk().trace, ""), "listener a1x1!b1!");

    signal.Dispatch(2);
    // Fail drops the next command before Release, so the exclamation mark appears but b2 does not.
    desk().answer(false);
    EXPECT_EQ(desk().trace, "listener a2x2!");
}

TEST_F(ContextTest, AnExceptionEndsItsSequenceOnly)
{
    const test::FaultLog faults;
    root.commandBinder.Bind<Broken, Step<'a'>>(signal);
    root.commandBinder.Bind<Step<'b'>>(signal);
    signal.Dispatch(1);
    EXPECT_EQ(desk().trace, "b1");
    EXPECT_THAT(faults.Text(), HasSubstr("broken command"));
}

TEST_F(ContextTest, AChildsBindingsAndWaitingCommandsEndWithIt)
{
    std::optional<OpenContext> child(root.injector);
    child->commandBinder.Bind<Step<'a'>, Waiting, Step<'b'>>(signal);
    signal.Dispatch(1);
    child.reset();

    // The ended command ignores the answer and the ended binding the dispatch, so the trace stays
    // at a1.
    desk().answer(true);
    signal.Dispatch(2);
    EXPECT_EQ(desk().trace, "a1");
}

} // namespace
} // namespace ostrel
