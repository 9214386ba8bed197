#pragma once
// The program's own area at the end of a design file, after the last element record: where a
// design keeps what element records cannot say (a face size, a back side, a guide picture, the
// settings of single elements). Readers of the older format stop after the records and never
// look there, and a design that needs no block has no area, so it is written byte for byte as it
// was before the area existed.
//
// The area is the four ASCII bytes "MEVX", then zero or more blocks up to the file's end exactly,
// each a tag of four printable ASCII bytes, an int32 length L (0 <= L <= the bytes left) and L
// bytes of payload. A feature gives its block a tag of its own; a block whose tag the reader does
// not know was written by a newer program, and is skipped.

#include <QByteArray>
#include <array>
#include <span>
#include <vector>

class Archive;

using BlockTag = std::array<char, 4>;

struct DesignBlock {
    BlockTag tag;
    QByteArray payload;
    // Where the payload starts in the bytes it was read from, so that a reader of the payload can
    // say at which byte of the file it is damaged; not written.
    qint64 payloadAt = 0;

    // The same block wherever it lies.
    friend bool operator==(const DesignBlock& a, const DesignBlock& b)
    {
        return a.tag == b.tag && a.payload == b.payload;
    }
};

// Reads the area that starts at the archive's position and runs to its end: the blocks with a
// known tag, in file order. No bytes left is no area and no block. Anything else there is no
// design: ArchiveError (NotADesignFile) at the byte where the fault starts.
std::vector<DesignBlock> ReadDesignBlocks(Archive& ar, std::span<const BlockTag> known);
// Writes the area holding the blocks, or nothing at all when there are none. Each tag is four
// printable ASCII bytes and each payload shorter than 2 GB, as the format holds them.
void WriteDesignBlocks(Archive& ar, const std::vector<DesignBlock>& blocks);
