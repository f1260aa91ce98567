/*
 * Drives the queue by hand with jobs that write down their names and the number waiting behind
 * them. `started` thus shows both the order of the starts and the counts, and a job completes only
 * when a test calls `Complete` or asks for it at once.
 */
#include "games/common/events/EventQueue.h"

#include "platform/signals/Owner.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

using testing::ElementsAre;

struct EventQueueTest : testing::Test {
    /// The job notes its name and how many waited behind it.
    void Enqueue(const QString& name, bool completesAtOnce = false)
    {
        queue.Enqueue({[=, this](int waiting) {
                           // Completes before it writes its name, so a successor started from
                           // inside this call would appear ahead of it in the list.
                           if (completesAtOnce)
                               queue.Complete();
                           started.append(name + QString::number(waiting));
                       },
                       [name] { return name; }});
    }

    EventQueue queue;
    QStringList started;
};

TEST_F(EventQueueTest, StartsEachEventWhenTheOneBeforeHasEnded)
{
    Enqueue("a");
    Enqueue("b", true);
    Enqueue("c");
    Enqueue("d");
    EXPECT_THAT(started, ElementsAre("a0"));

    queue.Complete();
    // One call starts two jobs: "b" completes inside its own start, and the loop goes on to "c",
    // which leaves only "d" waiting.
    EXPECT_THAT(started, ElementsAre("a0", "b2", "c1"));
    queue.Complete();
    queue.Complete();
    Enqueue("e");
    EXPECT_THAT(started, ElementsAre("a0", "b2", "c1", "d0", "e0"));
}

TEST_F(EventQueueTest, ClearingKeepsTheRunningEventAndClosingTakesNoMore)
{
    Enqueue("a");
    Enqueue("stale");
    queue.Clear();
    Enqueue("b");
    EXPECT_THAT(started, ElementsAre("a0"));

    queue.Complete();
    Enqueue("dropped");
    // "dropped" still waits behind "b" here and goes with the close; "late" is refused later, even
    // though nothing runs any more.
    queue.Close();
    queue.Complete();
    Enqueue("late");
    EXPECT_THAT(started, ElementsAre("a0", "b0"));
}

TEST_F(EventQueueTest, ReportsABacklogAtEveryFifthWaitingEvent)
{
    Owner listener;
    QStringList reports;
    listener.Listen(queue.Backlogged, [&](const QString& events) { reports.append(events); });
    // "-" starts at once and the other eleven wait, so the reports come at "e" and "j", while "k"
    // adds none.
    for (const QChar name : QString("-abcdefghijk"))
        Enqueue(name);
    EXPECT_THAT(reports, ElementsAre("abcde", "abcdefghij"));
}

TEST(AnimationSpeed, RisesWithTheBacklog)
{
    for (const auto& [waiting, speed] : {std::pair{0, 1.0}, {1, 1.0}, {2, 2.5}, {4, 2.5}, {5, 4.0}, {50, 4.0}})
        EXPECT_EQ(AnimationSpeed(waiting), speed) << waiting;
}

} // namespace
} // namespace ostrel::games
