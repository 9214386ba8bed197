#pragma once
// The design file: three integers (version, zoom, element count), then one record per element in
// drawing order, and after the last record, where a design needs it, the program's own area of
// tagged blocks (DesignBlocks.h). Each element reads and writes its own record; this is the rest
// of the file.
//
// Bytes of any other kind are no design, however many of them a reader could take for records:
// a zoom the bytes cannot hold (DesignZooms), a negative element count, and bytes after the last
// record that are not the program's own area. The version is read and not checked: any first
// integer is taken, as files have it.
//
// A design whose face is not the card keeps it in a FACE block: its width and height, int32
// micrometres each (CardFace). A damaged face block, a face outside the range and a second face
// block are no design either.

#include "CardFace.h"
#include "platform/Result.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class ArchiveError;
class CControlRect;
class CControlTracker;
class ControlFactory;

// The three numbers a design file starts with, as the file holds them.
struct DesignFileHeader {
    std::int32_t version = 0;
    std::int32_t zoom = 0;   // that of the canvas the file was written from
    std::int32_t count = 0;  // records, unknown ones included
};

// What a design file holds.
struct DesignFileContents {
    DesignFileHeader header;
    CardFace face;
    // In drawing order, each laid out at zoom 1 (Layout), as read.
    std::vector<std::unique_ptr<CControlRect>> elements;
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

// The design file of the list's elements, as they are, with `zoom` in its header; a face other
// than the card is kept in its block.
QByteArray DesignFileBytes(const CControlTracker& list, std::int32_t zoom, const CardFace& face = {});
