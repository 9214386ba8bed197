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
