#pragma once
// How every benchmark measures: a stopwatch, the spread of repeated runs (best, median, 90th
// percentile, worst) and the process's peak memory, so that their figures mean the same thing.

#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/resource.h>

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count(); }
    double Seconds() const { return Milliseconds() / 1000; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

// Milliseconds that each of `runs` calls of work took.
template <class Work>
std::vector<double> TimeRuns(int runs, Work&& work)
{
    std::vector<double> samples;
    samples.reserve(std::size_t(runs));
    for (int run = 0; run < runs; ++run) {
        const Stopwatch watch;
        work();
        samples.push_back(watch.Milliseconds());
    }
    return samples;
}

struct Spread {
    double best;
    double median;
    double p90;  // 90th percentile: nine runs in ten took at most this
    double worst;
};

// The samples' spread; an empty list spreads as zeros.
inline Spread SpreadOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {samples.front(), samples[samples.size() / 2], samples[samples.size() * 9 / 10], samples.back()};
}

// The most memory the process has held so far, in megabytes.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;  // Linux counts in kilobytes
}
