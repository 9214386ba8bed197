#pragma once
// The two ways the pages read a number from a text box.

#include <QString>
#include <optional>

// An integer box's rule: blanks around an optional sign and at least one digit, nothing else,
// and the value must fit 32 bits. Anything else is not an integer.
std::optional<int> ParseInteger(const QString& text);

// C's atoi: leading white space and a sign are accepted, reading stops at the first non-digit,
// no digits give 0. Values beyond 32 bits stop at the nearest limit.
int AtoiValue(const QString& text);
