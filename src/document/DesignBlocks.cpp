/*
 * Turns the tagged blocks after a side's element records into DesignBlocks and back, for the front
 * and for a back side nested in a payload. Payloads pass through unread. Damage throws, so a
 * caller gets either the whole list or none of it.
 */
#include "DesignBlocks.h"

#include "DesignFile.h"
#include "platform/Archive.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char kMagic[] = "MEVX";
// Leaves out the terminating zero that kMagic also holds.
constexpr qsizetype kMagicSize = 4;
constexpr qsizetype kBlockHead = 8;  // the tag and the length

bool IsTag(const BlockTag& tag)
{
    return std::ranges::all_of(tag, [](char c) { return c >= 0x20 && c <= 0x7E; });
}
}  // namespace

std::vector<DesignBlock> ReadDesignBlocks(Archive& ar, std::span<const BlockTag> known)
{
    std::vector<DesignBlock> blocks;
    if (ar.BytesLeft() == 0)
        return blocks;
    const qint64 areaAt = ar.Position();
    if (ar.BytesLeft() < kMagicSize || ar.ReadBytes(kMagicSize) != QByteArrayView(kMagic, kMagicSize))
        throw NotADesignFile(areaAt);
    while (ar.BytesLeft() > 0) {
        const qint64 blockAt = ar.Position();
        if (ar.BytesLeft() < kBlockHead)
            throw NotADesignFile(blockAt);
        DesignBlock block;
        ar.ReadRaw(block.tag.data(), qsizetype(block.tag.size()));
        if (!IsTag(block.tag))
            throw NotADesignFile(blockAt);
        // Kept so that a bad length is reported at its own byte, 4 past the block's start.
        const qint64 lengthAt = ar.Position();
        const std::int32_t length = ar.ReadInt32();
        if (length < 0 || length > ar.BytesLeft())
            throw NotADesignFile(lengthAt);
        // Callers count back from here: 4 bytes to the length, 8 to the tag.
        block.payloadAt = ar.Position();
        block.payload = ar.ReadBytes(length);
        // The payload is already consumed, so after an unknown block the archive stands at the
        // next tag.
        if (std::ranges::find(known, block.tag) != known.end())
            blocks.push_back(std::move(block));
    }
    return blocks;
}

void WriteDesignBlocks(Archive& ar, const std::vector<DesignBlock>& blocks)
{
    if (blocks.empty())
        return;
    ar.WriteRaw(kMagic, kMagicSize);
    for (const DesignBlock& block : blocks) {
        // The reader refuses other tags, and the int32 cast below needs this bound.
        Q_ASSERT(IsTag(block.tag) && block.payload.size() <= INT32_MAX);
        ar.WriteRaw(block.tag.data(), qsizetype(block.tag.size()));
        ar.WriteInt32(std::int32_t(block.payload.size()));
        ar.WriteRaw(block.payload.constData(), block.payload.size());
    }
}
