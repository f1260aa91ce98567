/*
 * Runs jobs in order from one loop in `CheckQueue`, which both `Enqueue` and `Complete` enter.
 * `running` holds the loop until the current job completes, and `starting` turns away calls made
 * from inside a job's start.
 */
#include "games/common/events/EventQueue.h"

#include <QScopedValueRollback>

namespace ostrel::games {

namespace {

constexpr int Backlog = 5;

} // namespace

void EventQueue::Enqueue(Job job)
{
    if (closed)
        return;
    jobs.push_back(std::move(job));
    CheckQueue();
}

void EventQueue::Complete()
{
    running = false;
    CheckQueue();
}

void EventQueue::Clear()
{
    jobs.clear();
}

void EventQueue::Close()
{
    closed = true;
    Clear();
}

void EventQueue::CheckQueue()
{
    // A job that completes at once returns to the loop below, so that it ends before its successor starts.
    if (starting)
        return;
    const QScopedValueRollback guard(starting, true);
    while (!jobs.empty()) {
        // Looked at before the check for a running job, so that events are also counted while they
        // wait.
        if (jobs.size() % Backlog == 0)
            Backlogged.Dispatch(Describe());
        if (std::exchange(running, true))
            return;
        // Taken out before it starts, as the job may itself add to or clear the deque.
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        job.start(int(jobs.size()));
    }
}

QString EventQueue::Describe() const
{
    QString text;
    for (const Job& job : jobs) {
        if (job.describe)
            text += job.describe();
    }
    return text;
}

double AnimationSpeed(int waiting)
{
    if (waiting <= 1)
        return 1;
    return waiting < Backlog ? 2.5 : 4;
}

} // namespace ostrel::games
