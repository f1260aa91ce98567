#pragma once

#include <QSize>
#include <ctime>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace ostrel::bench {

/// The application's window, and so that of the bare program.
constexpr QSize WindowSize(540, 960);

inline double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// The processor time that this thread spends on `work`, which the machine's load changes far less than wall time.
template <class Work>
double CpuMilliseconds(Work work)
{
    const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

inline double ResidentMegabytes()
{
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The heap in use, by the allocator's own count.
inline double HeapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

/// Hands one measurement to run.js. A name is "<series>" or "<series>/<panel or game>".
inline void Sample(const std::string& name, double value)
{
    std::cout << "sample " << name << ' ' << value << std::endl;
}

} // namespace ostrel::bench
