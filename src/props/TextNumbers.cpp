#include "TextNumbers.h"

#include "platform/Saturate.h"

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool IsCSpace(QChar c) { return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0D); }

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

struct Digits {
    qsizetype end = 0;       // first position after the digits
    std::int64_t value = 0;  // saturated well beyond 32 bits
    bool any = false;
};

// Reads an optional sign and the digits that follow it from `pos`.
Digits ReadSignedDigits(const QString& text, qsizetype pos)
{
    bool negative = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    Digits d;
    constexpr std::int64_t kCap = std::int64_t(1) << 40;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        d.any = true;
        // Past the cap, digits are still consumed but no longer added. The value stays below about
        // 1.1e13, so it cannot overflow 64 bits yet remains recognisably beyond 32.
        if (d.value < kCap)
            d.value = d.value * 10 + (text[pos].unicode() - '0');
    }
    d.end = pos;
    if (negative)
        d.value = -d.value;
    return d;
}

}  // namespace

std::optional<int> ParseInteger(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const Digits d = ReadSignedDigits(text, pos);
    // Saturate alters only values that do not fit, so a difference means out of range: 2147483648
    // becomes 2147483647 and is refused.
    if (!d.any || d.value != Saturate(d.value))
        return std::nullopt;
    for (qsizetype rest = d.end; rest < text.size(); ++rest) {
        if (!IsBlank(text[rest]))
            return std::nullopt;
    }
    return int(d.value);
}

int AtoiValue(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsCSpace(text[pos]))
        ++pos;
    return Saturate(ReadSignedDigits(text, pos).value);
}
