#pragma once

#include <QSize>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <malloc.h>
#include <string>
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

/// The resident memory split by what backs it: anonymous pages are memory that the program holds, file-backed pages
/// are libraries, fonts and compiled files mapped in and touched.
struct Resident {
    double anonymous = 0;
    double fileBacked = 0;
};

inline Resident ResidentParts()
{
    Resident parts;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == "RssAnon:" && status >> kilobytes)
            parts.anonymous = kilobytes / 1024;
        else if (key == "RssFile:" && status >> kilobytes)
            parts.fileBacked = kilobytes / 1024;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return parts;
}

/// The heap in use, by the allocator's own count: its arenas' chunks and those it maps apart (large pictures).
inline double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// Of that, the chunks mapped apart.
inline double MappedChunkMegabytes()
{
    return double(mallinfo2().hblkhd) / (1024 * 1024);
}

/// Hands one measurement to run.js. A name is "<series>" or "<series>/<panel or game>".
inline void Sample(const std::string& name, double value)
{
    std::cout << "sample " << name << ' ' << value << std::endl;
}

} // namespace ostrel::bench
