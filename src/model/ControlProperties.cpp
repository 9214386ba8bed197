/*
 * Writes and reads the settings record by walking a single table, StoredFields, whose entries give
 * a member's kind and its byte offset in the record. Store and Load share that table, so their
 * order cannot drift apart. The default font and the rounding division used for font sizes are
 * here too.
 */
#include "ControlProperties.h"

#include "PropertyFields.h"
#include "platform/Archive.h"

#include <cstdlib>
#include <type_traits>

LogFont ControlProperties::DefaultLogFont()
{
    LogFont lf;
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 161;          // GREEK_CHARSET
    lf.lfOutPrecision = 3;       // OUT_STROKE_PRECIS
    lf.lfClipPrecision = 2;      // CLIP_STROKE_PRECIS
    lf.lfQuality = 1;            // DRAFT_QUALITY
    lf.lfPitchAndFamily = 0x22;  // FF_SWISS | VARIABLE_PITCH
    lf.lfFaceName = QStringLiteral("Arial");
    return lf;
}

ControlProperties::ControlProperties() : lf(DefaultLogFont()) {}

namespace {

// The member a compiled field names in a record.
template <class Member, class Record>
auto& MemberOf(Record* record, const StoredField& field)
{
    using Byte = std::conditional_t<std::is_const_v<Record>, const char, char>;
    using Target = std::conditional_t<std::is_const_v<Record>, const Member, Member>;
    // Member must be the type that field.kind stands for, since the cast checks nothing; a const
    // record yields a const reference.
    return *reinterpret_cast<Target*>(reinterpret_cast<Byte*>(record) + field.offset);
}

}  // namespace

void ControlProperties::Store(Archive& ar) const
{
    using Kind = StoredField::Kind;
    for (const StoredField& field : StoredFields()) {
        switch (field.kind) {
        case Kind::Text: ar.WriteString(MemberOf<QString>(this, field)); break;
        case Kind::Int32: ar.WriteInt32(MemberOf<std::int32_t>(this, field)); break;
        // The cast keeps all 32 bits: 0xFF000000 is written as -16777216 and Load's cast turns it
        // back.
        case Kind::UInt32: ar.WriteInt32(std::int32_t(MemberOf<std::uint32_t>(this, field))); break;
        case Kind::Byte: ar.WriteByte(MemberOf<std::uint8_t>(this, field)); break;
        case Kind::Bool: ar.WriteBool(MemberOf<bool>(this, field)); break;
        case Kind::Rect: ar.WriteRect(MemberOf<Rect>(this, field)); break;
        }
    }
}

// No field names are passed to the archive, so each read must match the write at the same place in
// kind and order.
void ControlProperties::Load(Archive& ar)
{
    using Kind = StoredField::Kind;
    for (const StoredField& field : StoredFields()) {
        switch (field.kind) {
        case Kind::Text: MemberOf<QString>(this, field) = ar.ReadString(); break;
        case Kind::Int32: MemberOf<std::int32_t>(this, field) = ar.ReadInt32(); break;
        case Kind::UInt32: MemberOf<std::uint32_t>(this, field) = std::uint32_t(ar.ReadInt32()); break;
        case Kind::Byte: MemberOf<std::uint8_t>(this, field) = ar.ReadByte(); break;
        case Kind::Bool: MemberOf<bool>(this, field) = ar.ReadBool(); break;
        case Kind::Rect: MemberOf<Rect>(this, field) = ar.ReadRect(); break;
        }
    }
    // The in-memory face name holds 31 characters and its terminator.
    lf.lfFaceName.truncate(LogFont::kFaceNameCapacity - 1);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // Widened first, as the product of two ints can exceed 32 bits.
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    // Division truncates, so a remainder of at least half the divisor moves the quotient away from
    // zero: 13 * 96 / 72 leaves 24 and stays 17, while -5 / 2 goes from -2 to -3. The sign comes
    // from the operands because a truncated quotient may be 0.
    if (2 * std::llabs(product % c) >= std::llabs(c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return Saturate(quotient);
}
