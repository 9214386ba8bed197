#pragma once
// Every field of the element record, named once. The design file's reader and writer and the
// command line's listing walk these rows, so a field added to the record is added here and
// nowhere else.

#include "ControlProperties.h"

#include <span>
#include <variant>

using FieldPointer = std::variant<QString*, std::int32_t*, std::uint32_t*, std::uint8_t*, bool*, Rect*>;
using ConstFieldPointer = std::variant<const QString*, const std::int32_t*, const std::uint32_t*, const std::uint8_t*,
                                       const bool*, const Rect*>;

struct PropertyField {
    const char* name;  // as the record spells it, font fields as "lf.lfHeight"
    FieldPointer (*in)(ControlProperties&);
    ConstFieldPointer (*of)(const ControlProperties&);
    int hexDigits;  // a listing shows the value in hexadecimal with this many digits; 0: decimal
};

// The fields in the order the record declares them (the font's in the font structure's order).
std::span<const PropertyField> PropertyFields();

// The same fields in the order a design file stores them: the font's fields in the alphabetical
// order of their names, everything else as declared.
std::span<const PropertyField> StoredPropertyFields();

// The stored fields as the design file's reader and writer walk them, in stored order, made
// once from StoredPropertyFields(): each field's kind and the place of its member in the record.
// A design holds thousands of records of some fifty fields each; going through plain data
// instead of a row's accessor and a variant per field keeps reading and writing them quick.
struct StoredField {
    enum class Kind : std::uint8_t { Text, Int32, UInt32, Byte, Bool, Rect };  // as FieldPointer's alternatives
    Kind kind;
    std::uint16_t offset;  // bytes from the start of a ControlProperties to the member
};
std::span<const StoredField> StoredFields();
