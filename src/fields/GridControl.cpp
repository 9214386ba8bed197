/*
 * Reads and writes a grid element: a fixed-size binary block of properties, then the columns and
 * the rectangle. Load keeps the raw block in m_storedBlock, and DecodeBlock spreads it over
 * m_ListProperties; for Store, EncodeBlock lays the current properties over a copy of that block,
 * so bytes that have no offset here go back out as they came in. Both directions rely on the same
 * offsets and the same order of entries, so a change to one needs its counterpart in the other.
 * CreateGrid sets up a two-column grid without an archive.
 */
#include "GridControl.h"

#include "platform/Archive.h"
#include "platform/LogFontCodec.h"

#include <QCoreApplication>
#include <QtEndian>
#include <span>

namespace {
// Offsets within the stored block.
constexpr int kTextColor = 4;
constexpr int kBackColor = 8;
constexpr int kLogFont = 12;
constexpr int kTextFormat = 104;
// Four integers at 116, 120, 124 and 128: type, line colour, fill colour and line size. Bytes 108
// to 115 before them and 132 to 135 after them belong to no field here.
constexpr int kBorder = 116;
constexpr int kOriginalSize = 136;
constexpr int kCodeRect = 140;
constexpr int kArtInts = 160;
// Five flags of one byte each, 208 to 212, directly after the twelve integers: 160 + 12 * 4 = 208.
constexpr int kArtBools = 208;
constexpr int kImageInts = 216;

// The block is little-endian whatever the machine's byte order, and the Qt functions accept an
// unaligned address.
std::int32_t GetInt(const char* block, int at) { return qFromLittleEndian<std::int32_t>(block + at); }
void PutInt(char* block, int at, std::int32_t value) { qToLittleEndian(value, block + at); }

// The block holds a UTF-16 font record from kLogFont up to the text format.
static_assert(kLogFont + LogFontBytes(LogFontForm::Utf16) == kTextFormat);
template <typename Byte>
std::span<Byte> LogFontRecord(Byte* block)
{
    return {block + kLogFont, std::size_t(LogFontBytes(LogFontForm::Utf16))};
}
}  // namespace

void GridControl::DecodeBlock()
{
    const char* b = m_storedBlock.data();
    ControlProperties& p = m_ListProperties;
    // The block has no place for these strings, so they are emptied lest earlier values stay
    // beside the newly decoded ones.
    p.Text.clear();
    p.ImagePath.clear();
    p.QueryName.clear();
    p.TextColor = COLORREF(GetInt(b, kTextColor));
    p.BackColor = COLORREF(GetInt(b, kBackColor));

    DecodeLogFont(LogFontRecord(b), LogFontForm::Utf16, p.lf);

    p.TextFormat = std::uint32_t(GetInt(b, kTextFormat));
    p.BorderType = GetInt(b, kBorder);
    p.LineColor = COLORREF(GetInt(b, kBorder + 4));
    p.FillColor = COLORREF(GetInt(b, kBorder + 8));
    p.LineSize = GetInt(b, kBorder + 12);
    p.bOriginalSize = GetInt(b, kOriginalSize);
    p.rcCode = {GetInt(b, kCodeRect), GetInt(b, kCodeRect + 4), GetInt(b, kCodeRect + 8), GetInt(b, kCodeRect + 12)};
    // The position in this table sets the offset: ArtTextColor1, entry 0, is read at 160 and
    // ArtShadowOffsetX, entry 9, at 196. The art table in EncodeBlock must keep the same order.
    std::int32_t* ints[] = {reinterpret_cast<std::int32_t*>(&p.ArtTextColor1),
                            reinterpret_cast<std::int32_t*>(&p.ArtTextColor2),
                            reinterpret_cast<std::int32_t*>(&p.ArtOutlineColor1),
                            reinterpret_cast<std::int32_t*>(&p.ArtOutlineColor2),
                            &p.ArtOutlineThickness1,
                            &p.ArtOutlineThickness2,
                            &p.ArtEffect,
                            &p.ArtShadowThickness,
                            reinterpret_cast<std::int32_t*>(&p.ArtShadowColor),
                            &p.ArtShadowOffsetX,
                            &p.ArtShadowOffsetY,
                            &p.ArtSpare};
    for (int i = 0; i < 12; ++i)
        *ints[i] = GetInt(b, kArtInts + 4 * i);
    bool* flags[] = {&p.bArtShadow, &p.bArtDiffusedShadow, &p.bArtGradient, &p.bArtExtruded, &p.bSetAsBackground};
    for (int i = 0; i < 5; ++i)
        *flags[i] = b[kArtBools + i] != 0;
    p.iImageSizeInBytes = GetInt(b, kImageInts);
    p.iTransparency = GetInt(b, kImageInts + 4);
    p.bMonochrome = GetInt(b, kImageInts + 8);
}

std::array<char, GridControl::kBlockSize> GridControl::EncodeBlock() const
{
    std::array<char, kBlockSize> block = m_storedBlock;
    char* b = block.data();
    const ControlProperties& p = m_ListProperties;
    PutInt(b, kTextColor, std::int32_t(p.TextColor));
    PutInt(b, kBackColor, std::int32_t(p.BackColor));

    // Units after the face name's terminator stay as they were read.
    EncodeLogFont(p.lf, LogFontForm::Utf16, LogFontRecord(b));

    PutInt(b, kTextFormat, std::int32_t(p.TextFormat));
    const std::int32_t border[] = {p.BorderType, std::int32_t(p.LineColor), std::int32_t(p.FillColor), p.LineSize};
    for (int i = 0; i < 4; ++i)
        PutInt(b, kBorder + 4 * i, border[i]);
    PutInt(b, kOriginalSize, p.bOriginalSize);
    const std::int32_t code[] = {p.rcCode.left, p.rcCode.top, p.rcCode.right, p.rcCode.bottom};
    for (int i = 0; i < 4; ++i)
        PutInt(b, kCodeRect + 4 * i, code[i]);
    const std::int32_t art[] = {std::int32_t(p.ArtTextColor1),
                                std::int32_t(p.ArtTextColor2),
                                std::int32_t(p.ArtOutlineColor1),
                                std::int32_t(p.ArtOutlineColor2),
                                p.ArtOutlineThickness1,
                                p.ArtOutlineThickness2,
                                p.ArtEffect,
                                p.ArtShadowThickness,
                                std::int32_t(p.ArtShadowColor),
                                p.ArtShadowOffsetX,
                                p.ArtShadowOffsetY,
                                p.ArtSpare};
    for (int i = 0; i < 12; ++i)
        PutInt(b, kArtInts + 4 * i, art[i]);
    // In the order of the flags in DecodeBlock. A stored byte of 2 stays 2 while its flag is true
    // and becomes 0 once the flag is cleared; a stored 0 switched on becomes 1.
    const bool flags[] = {p.bArtShadow, p.bArtDiffusedShadow, p.bArtGradient, p.bArtExtruded, p.bSetAsBackground};
    // A flag keeps the byte it was read with unless its value changed.
    for (int i = 0; i < 5; ++i)
        if ((b[kArtBools + i] != 0) != flags[i])
            b[kArtBools + i] = flags[i] ? 1 : 0;
    PutInt(b, kImageInts, p.iImageSizeInBytes);
    PutInt(b, kImageInts + 4, p.iTransparency);
    PutInt(b, kImageInts + 8, p.bMonochrome);
    return block;
}

void GridControl::CreateGrid(const Rect& rect, int id)
{
    _nType = enumGrid;
    _nID = id;
    _Properties.Text = QStringLiteral("Grid");
    m_rect = rect;
    // Copied only after Text is set, so both sets of properties start out equal; the block is
    // encoded from m_ListProperties alone.
    m_ListProperties = _Properties;
    m_arrColumns.clear();
    for (const char* title : {"1 Column", "2 Column"}) {
        ColumnProperties column;
        column.Title = QString::fromLatin1(title);
        m_arrColumns.push_back(column);
    }
    m_nColumns = 2;
}

void GridControl::Store(Archive& ar) const
{
    // Load does not read this number: it begins at the column count, so the type must have been
    // consumed before Load is called.
    ar.WriteInt32(_nType);
    // Taken from the array rather than from m_nColumns, so the count agrees with the column
    // records written below.
    ar.WriteInt32(std::int32_t(m_arrColumns.size()));
    const auto block = EncodeBlock();
    ar.WriteRaw(block.data(), kBlockSize);
    for (const ColumnProperties& column : m_arrColumns) {
        ar.WriteInt32(column.HorzAlign);
        ar.WriteRaw(column.storedSlots.data(), column.storedSlots.size());
        ar.WriteInt32(column.Width);
    }
    ar.WriteRect(m_rect);
}

void GridControl::Load(Archive& ar)
{
    const qint64 countAt = ar.Position();
    const std::int32_t columns = ar.ReadInt32();
    // The count comes from the file and sizes an array, so it is checked before anything is
    // allocated: what remains after the block must hold that many column records. Dividing the
    // bytes left, instead of multiplying the count, keeps a huge count from overflowing.
    if (columns < 0 || columns > (ar.BytesLeft() - kBlockSize) / kColumnBlockSize)
        throw ArchiveError(
            QCoreApplication::translate("GridControl", "Grid column count %1 does not fit in the file").arg(columns),
            countAt);
    ar.ReadRaw(m_storedBlock.data(), kBlockSize);
    DecodeBlock();
    // The columns are read into a local array and moved in at the end, so if a read throws,
    // m_arrColumns and m_nColumns still belong together. The block and m_ListProperties have been
    // replaced by then.
    std::vector<ColumnProperties> read(static_cast<size_t>(columns));
    for (ColumnProperties& column : read) {
        column.HorzAlign = ar.ReadInt32();
        ar.ReadRaw(column.storedSlots.data(), column.storedSlots.size());
        column.Width = ar.ReadInt32();
    }
    m_rect = ar.ReadRect();
    m_arrColumns = std::move(read);
    m_nColumns = columns;
}
