#pragma once
// Milliseconds on a clock that never goes back. Code that times the pause between two of the
// user's actions takes one of these, so that a test moves time on instead of waiting.

#include <chrono>
#include <cstdint>
#include <functional>

using MillisecondClock = std::function<std::int64_t()>;

inline std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
