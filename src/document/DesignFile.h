#pragma once
// The design file: three integers (version, zoom, element count), then one record per element in
// drawing order, and after the last record, where a design needs it, the program's own area of
// tagged blocks (DesignBlocks.h). Each element reads and writes its own record; this is the rest
// of the file.
//
// A side is written alike wherever it lies: the element count, the records, then the side's own
// area. The front's count, records and area are the file's, after the version and the zoom; its
// area also holds the blocks of the design as a whole, among them the back side, whose payload is
// a side again: the back's count, records and area. What a side keeps of its own (its guide
// picture, and the settings of single elements) is in that side's area.
//
// Bytes of any other kind are no design, however many of them a reader could take for records:
// a zoom the bytes cannot hold (DesignZooms), a negative element count, and bytes after the last
// record that are not the program's own area. The version is read and not checked: any first
// integer is taken, as files have it. A back side or a guide picture that cannot be read is left
// out, and the rest of the design read.
//
// A design whose face is not the card keeps it in a FACE block of the front's area, as a block of
// the whole design: its width and height, int32 micrometres each (CardFace). The back has the
// front's face. A damaged face block, a face outside the range and a second face block are no
// design either.

#include "CardFace.h"
#include "DesignBlocks.h"
#include "DesignSide.h"
#include "platform/Result.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Archive;
class ArchiveError;
class CControlRect;
class ControlFactory;

// A part of a design file the reader left out, the design holding the rest: a back side whose
// block is damaged, or a guide picture whose block is damaged or holds no picture this program
// shows.
struct UnreadPart {
    enum class Kind { BackSide, GuidePicture };
    Kind kind = Kind::BackSide;
    Side side = Side::Back;  // whose guide picture; the back for the back side
    IoError error;
};

// The three numbers a design file starts with, as the file holds them, and what of the file had
// to be left out.
struct DesignFileHeader {
    std::int32_t version = 0;
    std::int32_t zoom = 0;   // that of the canvas the file was written from
    std::int32_t count = 0;  // records of the front, unknown ones included
    // Empty for a file read whole.
    std::vector<UnreadPart> leftOut;
};

// What one side of a design file holds.
struct SideContents {
    std::int32_t count = 0;  // records, unknown ones included
    // In drawing order, each laid out at zoom 1 (Layout), as read.
    std::vector<std::unique_ptr<CControlRect>> elements;
    std::optional<GuidePicture> guide;
};

// What a design file holds.
struct DesignFileContents {
    DesignFileHeader header;
    CardFace face;
    SideContents front;
    std::optional<SideContents> back;
};

inline constexpr std::int32_t kDesignFileVersion = 12;

// What the readers of a design file raise where its bytes stop being a design: "not a design
// file" at the offset.
ArchiveError NotADesignFile(qint64 offset);

// The zooms a header may hold. A saved file holds 1 (the canvas's zoom is set to 1 before a design
// is written), or 2 as some older files have it. Bytes this program made of the design on show,
// a recovery copy above all, hold the zoom it was shown at: any of the canvas's, 1 to kMaxZoom.
enum class DesignZooms { Saved, Shown };

// Reads a whole design file, or says what is wrong with it and where: never half a design. Grid,
// rectangle, text-art and QSO grid elements take serial numbers from nextSerial.
Result<DesignFileContents> ReadDesignFile(const QByteArray& bytes, const ControlFactory& factory,
                                          std::int32_t& nextSerial, DesignZooms zooms = DesignZooms::Saved);

// The design file of the sides' elements, as they are, with `zoom` in its header; back may be
// null for a design without one. A face other than the card is kept in its block.
QByteArray DesignFileBytes(const DesignSide& front, const DesignSide* back, std::int32_t zoom,
                           const CardFace& face = {});

// Where a side is read and written, the front and the back alike: the count, the records and the
// side's area to the archive's end.
//
// Reading: offsets in ar plus `base` are the file's. The blocks of the side's own (its guide
// picture, ...) go into the side, those of the design as a whole whose tags are designTags into
// designBlocks; a guide picture that cannot be read is left out and named in leftOut. A fault in
// the records or the area raises ArchiveError at ar's offset.
SideContents ReadSide(Archive& ar, Side side, qint64 base, const ControlFactory& factory, std::int32_t& nextSerial,
                      std::span<const BlockTag> designTags, std::vector<DesignBlock>& designBlocks,
                      std::vector<UnreadPart>& leftOut);
// Writing: the side's own blocks, then designBlocks, in the side's area.
void WriteSide(Archive& ar, const DesignSide& side, const std::vector<DesignBlock>& designBlocks);
