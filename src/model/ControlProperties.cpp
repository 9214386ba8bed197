/*
 * Holds the record's default font, its archive input and output, and the rounded scaling used for
 * font heights. Store and Load both walk StoredPropertyFields and let a visitor pick the archive
 * call by each field's pointer type, so fields are read in the order they were written.
 */
#include "ControlProperties.h"

#include "PropertyFields.h"
#include "platform/Archive.h"

#include <cstdlib>

LogFont ControlProperties::DefaultLogFont()
{
    LogFont lf;
    // ZoomedLogFont takes the magnitude as 13 points and turns it into pixels when drawing at zoom
    // 1 or 2.
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 161;        // GREEK_CHARSET
    lf.lfOutPrecision = 3;     // OUT_STROKE_PRECIS
    lf.lfClipPrecision = 2;    // CLIP_STROKE_PRECIS
    lf.lfQuality = 1;          // DRAFT_QUALITY
    lf.lfPitchAndFamily = 0x22;  // FF_SWISS | VARIABLE_PITCH
    lf.lfFaceName = QStringLiteral("Arial");
    return lf;
}

ControlProperties::ControlProperties() : lf(DefaultLogFont()) {}

namespace {

struct FieldWriter {
    Archive& ar;
    void operator()(const QString* text) const { ar.WriteString(*text); }
    void operator()(const std::int32_t* value) const { ar.WriteInt32(*value); }
    // The archive call takes a signed value; the cast keeps all 32 bits and FieldReader casts them
    // back.
    void operator()(const std::uint32_t* value) const { ar.WriteInt32(std::int32_t(*value)); }
    void operator()(const std::uint8_t* value) const { ar.WriteByte(*value); }
    void operator()(const bool* value) const { ar.WriteBool(*value); }
    void operator()(const Rect* rect) const { ar.WriteRect(*rect); }
};

struct FieldReader {
    Archive& ar;
    void operator()(QString* text) const { *text = ar.ReadString(); }
    void operator()(std::int32_t* value) const { *value = ar.ReadInt32(); }
    void operator()(std::uint32_t* value) const { *value = std::uint32_t(ar.ReadInt32()); }
    void operator()(std::uint8_t* value) const { *value = ar.ReadByte(); }
    void operator()(bool* value) const { *value = ar.ReadBool(); }
    void operator()(Rect* rect) const { *rect = ar.ReadRect(); }
};

}  // namespace

void ControlProperties::Store(Archive& ar) const
{
    for (const PropertyField& field : StoredPropertyFields())
        std::visit(FieldWriter{ar}, field.of(*this));
}

void ControlProperties::Load(Archive& ar)
{
    for (const PropertyField& field : StoredPropertyFields())
        std::visit(FieldReader{ar}, field.in(*this));
    // The in-memory face name holds 31 characters and its terminator.
    lf.lfFaceName.truncate(LogFont::kFaceNameCapacity - 1);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    // Division truncates toward zero, so the remainder decides the rounding: 13 * 96 / 72 gives 17
    // remainder 24, and 48 < 72 leaves 17; 5 * 1 / 2 gives 2 remainder 1, and 2 >= 2 makes it 3.
    long long quotient = product / c;
    if (2 * std::llabs(product % c) >= std::llabs(c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    return Saturate(quotient);
}
