#pragma once

#include "platform/signals/Signal.h"

#include <QString>
#include <deque>

namespace ostrel::games {

/// Plays a table's events one at a time, in the order of their arrival: each waits until the one before has completed.
class EventQueue {
public:
    struct Job {
        /// Is told how many events wait behind it. It must lead to one `Complete`, inside the call or later.
        std::function<void(int waiting)> start;
        /// Its entry in the log of a backlog; may be left out.
        std::function<QString()> describe = {};
    };

    /// The entries of the waiting events, whenever the queue is looked at while they number 5, 10, 15...
    Signal<QString> Backlogged;

    void Enqueue(Job job);
    void Complete();
    bool IsIdle() const { return !running; }
    /// Forgets the events that wait. The one that runs must still complete.
    void Clear();
    /// The same, and no further event is taken.
    void Close();

private:
    void CheckQueue();
    QString Describe() const;

    std::deque<Job> jobs;
    bool running = false;
    bool starting = false;
    bool closed = false;
};

/// How much faster an event is animated while so many wait behind it, so that a client that fell behind catches up.
double AnimationSpeed(int waiting);

} // namespace ostrel::games
