#pragma once

#include "platform/routines/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ostrel {

/// One started routine, with the chain of routines that it awaits.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    bool IsRunning() const { return !stopped; }
    void Resume();
    void ResumeIfDue(bool endOfFrame);
    /// See Clock::SecondsUntilNeeded.
    double SecondsUntilDue() const;
    void Stop();
    void Suspend(std::coroutine_handle<> frame, Wait& until);

private:
    std::optional<Routine> routine;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;
    std::uint64_t suspendedIn = 0;
    bool executing = false;
    bool stopped = false;
};

/// Holds the running routines for the Clock, and resumes them in the order in which they were started.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    std::shared_ptr<RoutineRun> Add(Routine routine);
    void ResumeDue(bool endOfFrame);
    double SecondsUntilDue() const;

private:
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

} // namespace ostrel
