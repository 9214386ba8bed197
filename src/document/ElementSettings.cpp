/*
 * Writes and reads the block of per-element settings that belongs to one card side. Writing walks
 * the elements in drawing order and notes those that differ from the defaults; reading matches
 * entries to elements by that same position. Each value is checked before it is applied, and a bad
 * one raises an error at its offset in the file.
 */
#include "ElementSettings.h"

#include "model/ControlRect.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"

namespace {
constexpr std::int32_t kShrinkToFit = 1;
// Three int32 values: index, flags and date style.
constexpr qsizetype kEntryBytes = 12;

ArchiveError Damaged(const QString& what, qint64 offset)
{
    return ArchiveError(QStringLiteral("damaged element settings: %1").arg(what), offset);
}

// Every read is within the payload, its size checked first, so the archive never runs short.
void ReadEntries(Archive& ar, qint64 base, std::span<CControlRect* const> records)
{
    const qint64 countAt = base + ar.Position();
    if (ar.BytesLeft() < 4)
        throw Damaged(QStringLiteral("no entry count"), countAt);
    const std::int32_t count = ar.ReadInt32();
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. With
    // 30 bytes left, 30 / 12 allows 2 entries, so a count of 3 is refused.
    if (count < 0 || count > ar.BytesLeft() / kEntryBytes)
        throw Damaged(QStringLiteral("%1 entries in a block of %2 bytes").arg(count).arg(ar.BytesLeft() + 4), countAt);
    // Starting at -1 admits index 0 and refuses negative ones. After index 3, another 3 or a 2 is
    // refused too, so no element is set twice.
    std::int64_t previous = -1;
    for (std::int32_t i = 0; i < count; ++i) {
        const qint64 indexAt = base + ar.Position();
        const std::int32_t index = ar.ReadInt32();
        if (index <= previous || index >= std::int64_t(records.size()))
            throw Damaged(QStringLiteral("no element %1 for settings").arg(index), indexAt);
        previous = index;
        const qint64 flagsAt = base + ar.Position();
        const std::int32_t flags = ar.ReadInt32();
        if (flags & ~kShrinkToFit)
            throw Damaged(QStringLiteral("unknown flags 0x%1").arg(std::uint32_t(flags), 0, 16), flagsAt);
        const qint64 styleAt = base + ar.Position();
        const std::optional<DateStyle> style = DateStyleOf(ar.ReadInt32());
        if (!style)
            throw Damaged(QStringLiteral("no such date style"), styleAt);
        // An element of a kind this program does not know keeps nothing.
        if (CControlRect* element = records[size_t(index)])
            element->_Properties.textSettings = {(flags & kShrinkToFit) != 0, *style};
    }
    if (ar.BytesLeft() > 0)
        throw Damaged(QStringLiteral("bytes after the last entry"), base + ar.Position());
}
}  // namespace

void AddElementSettings(const CControlTracker& side, std::vector<DesignBlock>& area)
{
    Archive entries;
    std::int32_t count = 0;
    int index = 0;
    for (const CControlRect* element : side.Elements()) {
        const ControlProperties::TextSettings& settings = element->_Properties.textSettings;
        if (settings != ControlProperties::TextSettings{}) {
            entries.WriteInt32(index);
            entries.WriteInt32(settings.shrinkToFit ? kShrinkToFit : 0);
            entries.WriteInt32(std::int32_t(settings.dateStyle));
            ++count;
        }
        // Counts elements with default settings too: if only the third has settings, its entry
        // holds index 2.
        ++index;
    }
    if (count == 0)
        return;
    // The count precedes the entries but is known only after the loop, hence the separate archive.
    Archive payload;
    payload.WriteInt32(count);
    payload.WriteRaw(entries.Data().constData(), entries.Data().size());
    area.push_back({kElementSettingsTag, payload.Data()});
}

// Entries before a damaged one have already been applied when the error is raised, so the caller
// must not keep the elements as read.
void ReadElementSettings(const DesignBlock& block, std::span<CControlRect* const> records)
{
    Archive ar(block.payload);
    ReadEntries(ar, block.payloadAt, records);
}
