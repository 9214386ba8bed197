/*
 * Packs a contact row into ArtSpare under a tag in the upper 16 bits, and reads a record without
 * the tag as row 1.
 */
#include "ContactRow.h"

#include <algorithm>

namespace {
// "RW" in the upper half; the row in the lower.
constexpr std::uint32_t kTag = 0x52570000u;
constexpr std::uint32_t kTagMask = 0xFFFF0000u;

bool Tagged(const ControlProperties& record) { return (std::uint32_t(record.ArtSpare) & kTagMask) == kTag; }
}  // namespace

int ContactRow(const ControlProperties& record)
{
    if (!Tagged(record))
        return 1;
    // A tagged 0x52570009 gives 9, clamped to 6.
    return std::clamp(int(std::uint32_t(record.ArtSpare) & ~kTagMask), 1, kMaxContactRows);
}

void SetContactRow(ControlProperties& record, int row)
{
    row = std::clamp(row, 1, kMaxContactRows);
    if (row > 1)
        record.ArtSpare = std::int32_t(kTag | std::uint32_t(row));
    else if (Tagged(record))
        record.ArtSpare = 0;
}
