#pragma once
// Integer arithmetic that stops at the limits of int32 instead of overflowing. Values read from a
// design file can be anything, and sizes or coordinates computed from them must stay defined.

#include <cstdint>

constexpr std::int32_t Saturate(std::int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : std::int32_t(value);
}
constexpr std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b) { return Saturate(std::int64_t(a) + b); }
constexpr std::int32_t SaturatedMul(std::int32_t a, std::int32_t b) { return Saturate(std::int64_t(a) * b); }
constexpr std::int32_t SaturatedNeg(std::int32_t a) { return Saturate(-std::int64_t(a)); }

// A floating-point size or coordinate as an int32: truncated toward zero like a cast, but held
// at the limits (and 0 for NaN) instead of being undefined out of range.
constexpr std::int32_t SaturatedFromReal(double value)
{
    if (!(value == value))
        return 0;
    return value >= 2147483647.0 ? INT32_MAX : value <= -2147483648.0 ? INT32_MIN : std::int32_t(value);
}
