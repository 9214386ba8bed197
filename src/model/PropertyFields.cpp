/*
 * Keeps one table of the element record's fields, each row pairing a name with functions that
 * return a typed pointer to the member. A second table is derived from it at compile time, with
 * the font rows sorted by name, and that one is turned once, at run time, into plain kinds and
 * byte offsets. Both stored forms therefore list the same fields at the same positions. The
 * returned spans point at static storage, so callers may keep them.
 */
#include "PropertyFields.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

namespace {

// One macro per row keeps each field's name and the member it reads in step.
#define MEV_FIELD(member, hexDigits)                                                                                   \
    PropertyField                                                                                                      \
    {                                                                                                                  \
#member, [](ControlProperties &                                                                                \
                    p) -> FieldPointer { return &p.member; }, [](const ControlProperties& p)                           \
                                                                   -> ConstFieldPointer { return &p.member; },         \
                                                                                                            hexDigits  \
    }

// Apart from the font rows, the order here is also the stored order, so moving or inserting a row
// changes the layout of a design file.
constexpr std::array kDeclared = {
    MEV_FIELD(Text, 0),
    MEV_FIELD(TextColor, 6),
    MEV_FIELD(BackColor, 6),
    MEV_FIELD(lf.lfHeight, 0),
    MEV_FIELD(lf.lfWidth, 0),
    MEV_FIELD(lf.lfEscapement, 0),
    MEV_FIELD(lf.lfOrientation, 0),
    MEV_FIELD(lf.lfWeight, 0),
    MEV_FIELD(lf.lfItalic, 0),
    MEV_FIELD(lf.lfUnderline, 0),
    MEV_FIELD(lf.lfStrikeOut, 0),
    MEV_FIELD(lf.lfCharSet, 0),
    MEV_FIELD(lf.lfOutPrecision, 0),
    MEV_FIELD(lf.lfClipPrecision, 0),
    MEV_FIELD(lf.lfQuality, 0),
    MEV_FIELD(lf.lfPitchAndFamily, 2),
    MEV_FIELD(lf.lfFaceName, 0),
    MEV_FIELD(TextFormat, 8),
    MEV_FIELD(BorderType, 0),
    MEV_FIELD(LineColor, 6),
    MEV_FIELD(FillColor, 6),
    MEV_FIELD(LineSize, 0),
    MEV_FIELD(ImagePath, 0),
    MEV_FIELD(bOriginalSize, 0),
    MEV_FIELD(rcCode, 0),
    MEV_FIELD(QueryName, 0),
    MEV_FIELD(ArtTextColor1, 8),
    MEV_FIELD(ArtTextColor2, 8),
    MEV_FIELD(ArtOutlineColor1, 8),
    MEV_FIELD(ArtOutlineColor2, 8),
    MEV_FIELD(ArtOutlineThickness1, 0),
    MEV_FIELD(ArtOutlineThickness2, 0),
    MEV_FIELD(ArtEffect, 0),
    MEV_FIELD(ArtShadowThickness, 0),
    MEV_FIELD(ArtShadowColor, 8),
    MEV_FIELD(ArtShadowOffsetX, 0),
    MEV_FIELD(ArtShadowOffsetY, 0),
    MEV_FIELD(ArtSpare, 0),
    MEV_FIELD(bArtShadow, 0),
    MEV_FIELD(bArtDiffusedShadow, 0),
    MEV_FIELD(bArtGradient, 0),
    MEV_FIELD(bArtExtruded, 0),
    MEV_FIELD(bSetAsBackground, 0),
    MEV_FIELD(iImageSizeInBytes, 0),
    MEV_FIELD(iTransparency, 0),
    MEV_FIELD(bMonochrome, 0),
};

#undef MEV_FIELD

constexpr bool IsFontField(const PropertyField& field) { return std::string_view(field.name).starts_with("lf."); }

// Sorts just the run of font rows and leaves the others in place: lf.lfHeight, declared first in
// the run, gives way to lf.lfCharSet, while BackColor and TextFormat still stand on either side.
constexpr std::array<PropertyField, kDeclared.size()> SortFontFields()
{
    auto stored = kDeclared;
    const auto font = std::ranges::find_if(stored, IsFontField);
    // The run ends at the first row without the prefix, so the font rows must stay together in
    // kDeclared; a later one would be left unsorted.
    const auto rest = std::find_if_not(font, stored.end(), IsFontField);
    std::sort(font, rest, [](const PropertyField& a, const PropertyField& b) {
        return std::string_view(a.name) < std::string_view(b.name);
    });
    return stored;
}

constexpr auto kStored = SortFontFields();

// A field's kind is the alternative its row's pointer holds.
template <StoredField::Kind kind, class Member>
constexpr bool KindIs = std::is_same_v<std::variant_alternative_t<std::size_t(kind), ConstFieldPointer>, const Member*>;
// Kind is made from the variant's index by a plain cast, so reordering either list without the
// other must fail to compile.
static_assert(KindIs<StoredField::Kind::Text, QString> && KindIs<StoredField::Kind::Int32, std::int32_t> &&
              KindIs<StoredField::Kind::UInt32, std::uint32_t> && KindIs<StoredField::Kind::Byte, std::uint8_t> &&
              KindIs<StoredField::Kind::Bool, bool> && KindIs<StoredField::Kind::Rect, Rect>);

// Where a row's member lies in a record: a record made once is asked for the member's address.
std::array<StoredField, kStored.size()> CompileStoredFields()
{
    const ControlProperties record;
    const auto* base = reinterpret_cast<const char*>(&record);
    std::array<StoredField, kStored.size()> compiled{};
    for (std::size_t i = 0; i < kStored.size(); ++i) {
        const ConstFieldPointer member = kStored[i].of(record);
        const auto* at = std::visit([](auto* m) { return reinterpret_cast<const char*>(m); }, member);
        // The offset is narrowed to 16 bits, so every member has to start within the first 65536
        // bytes of the record.
        compiled[i] = {StoredField::Kind(member.index()), std::uint16_t(at - base)};
    }
    return compiled;
}

}  // namespace

std::span<const PropertyField> PropertyFields() { return kDeclared; }

std::span<const PropertyField> StoredPropertyFields() { return kStored; }

std::span<const StoredField> StoredFields()
{
    // Built on the first call and reused after that; C++ makes this initialisation thread-safe.
    static const auto compiled = CompileStoredFields();
    return compiled;
}
