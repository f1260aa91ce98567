/*
 * Plays the handshake against a fake socket and a clock moved by hand. The tests count the
 * requests recorded by the fake connection, since a command that goes on shows itself by sending
 * again and one that has ended stays silent.
 */
#include "games/common/events/ReadyCommand.h"

#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_CoroutineService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/connection/GameConnection.h"
#include "platform/injection/Context.h"
#include "platform/routines/Clock.h"
#include "support/SilentServices.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

struct Ready : ReadyCommand {
    void Execute() override
    {
        ReadyCommand::Execute();
        SendReady(connection, std::make_shared<TableIdVo>("T1"));
    }

    GameConnection connection{this, QString("Ludo")};
};

struct OpenContext : Context {
    using Context::Context;
    void SetUpBindings() override { }
};

struct ReadyCommandTest : testing::Test {
    ReadyCommandTest()
    {
        root.injector->BindSingleton<MVK_AppSignals>();
        root.injector->BindSingleton<MVK_PanelSignals>();
        root.injector->BindSingleton<MVK_SocketSignals>();
        root.injector->BindSingleton<MVK_ICoroutineService, MVK_CoroutineService>();
        // The test keeps its own pointer to the fake service, to read what was sent and to deliver
        // answers.
        root.injector->Share<MVK_ISocketService>(sockets);
        root.commandBinder.Bind<Ready>(start);
        sockets->connection.id = "Ludo";
    }
    qsizetype ReadySent() const
    {
        // Each entry sent is a pair whose first part is the event's name, and only that is
        // compared.
        return std::ranges::count(sockets->connection.sent, QString("readyToStart"),
                                  &std::pair<QString, QString>::first);
    }
    void Acknowledge(const QString& tableId)
    {
        sockets->connection.Deliver("readyToStartAck", Json{{"tableId", tableId}}.Dump());
    }

    Clock clock{Clock::Mode::Manual};
    std::shared_ptr<test::FakeSocketService> sockets = std::make_shared<test::FakeSocketService>();
    OpenContext root{nullptr};
    Signal<> start;
};

TEST_F(ReadyCommandTest, RepeatsUntilItsTableIsAcknowledgedEvenAcrossARetry)
{
    start.Dispatch();
    EXPECT_EQ(ReadySent(), 1);
    Acknowledge("another");
    // Just past the first interval of 3 seconds, so exactly one repeat has gone out although
    // another table was acknowledged.
    clock.Advance(3.1);
    EXPECT_EQ(ReadySent(), 2);

    // A retry closes the connection, which forgets its listeners, and connects it again.
    sockets->connection.ForgetListeners();
    // The acknowledgement below is heard only if the game's connection registers its listeners
    // again on this signal.
    root.injector->Get<MVK_SocketSignals>().Connected.Dispatch(MVK_SocketVo("Ludo"));
    Acknowledge("T1");
    // Long enough for all the remaining repeats, so a count still at 2 proves that the routine has
    // stopped.
    clock.Advance(20);
    EXPECT_EQ(ReadySent(), 2);
}

TEST_F(ReadyCommandTest, GivesUpAfterFourRequests)
{
    start.Dispatch();
    clock.Advance(20);
    // The last request goes out at 9 seconds; the other 11 add nothing.
    EXPECT_EQ(ReadySent(), 4);
    Acknowledge("T1");
    EXPECT_EQ(ReadySent(), 4);
}

} // namespace
} // namespace ostrel::games
