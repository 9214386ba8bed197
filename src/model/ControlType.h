#pragma once
// Element type codes: they name an element kind in memory and in design files, and the same
// numbers are the canvas's insert tools (0 being the selection tool).

#include <cstdint>

enum ControlType : std::int32_t {
    enmText = 1,
    enumImage = 2,
    enumField = 3,
    enumComputed = 4,
    enumGrid = 5,
    enumRect = 6,
    enumLine = 7,
    enumOutlinedText = 8,
    enumQSOGRID = 9,
    enumQSOFieldCall = 10,
    enumQSOFieldDate = 11,
    enumQSOFieldGMT = 12,
    enumQSOFieldFrequency = 13,
    enumQSOFieldRST = 14,
    enumQSOFieldMode = 15,
    enumQSOFieldTnxPseQSL = 16,
};

constexpr bool IsQsoFieldType(std::int32_t code) { return code >= enumQSOFieldCall && code <= enumQSOFieldTnxPseQSL; }
