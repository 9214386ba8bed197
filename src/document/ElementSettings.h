#pragma once
// The settings of single elements that element records have no room for (shrink to fit and the
// date style, see ControlProperties), kept in the "ELEM" block of the design file's area for the
// elements whose settings are not the defaults. A design none of whose elements has one keeps its
// bytes; a reader of old skips the block and reads the elements as they were.
//
// Payload, read and written with Archive:
//   count               int32, the entries that follow
//   entries             count times, by rising index
//     index             int32, the element's record among its side's records, from 0
//     flags             int32, 1: shrink to fit; no other bit is used
//     date style        int32, a DateStyle
//
// Each side has a block of its own in its own area (the front's in the file's, the back's in the
// BACK payload's), read and written with the side (DesignFile.h). Damaged settings are damage of
// their side: a front's make the bytes no design, a back's leave the back out.

#include "DesignBlocks.h"

#include <span>
#include <vector>

class CControlRect;
class CControlTracker;

inline constexpr BlockTag kElementSettingsTag{'E', 'L', 'E', 'M'};

// Adds the block of the side's elements to the area, when one of them has settings of its own.
void AddElementSettings(const CControlTracker& side, std::vector<DesignBlock>& area);
// Gives the side's elements the block's settings: records[i] is the element read from the side's
// i-th record, null for a record of a kind this program does not know. A count, index, flag or
// style that is not one, or a payload cut short or running on, raises ArchiveError at its byte.
void ReadElementSettings(const DesignBlock& block, std::span<CControlRect* const> records);
