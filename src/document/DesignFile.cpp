#include "DesignFile.h"

#include "DesignBlocks.h"
#include "ElementSettings.h"
#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"

ArchiveError NotADesignFile(qint64 offset) { return ArchiveError(QStringLiteral("not a design file"), offset); }

namespace {
DesignFileContents ReadContents(Archive& ar, const ControlFactory& factory, std::int32_t& nextSerial)
{
    DesignFileContents contents;
    DesignFileHeader& header = contents.header;
    header.version = ar.ReadInt32();  // not checked: every version so far has the same layout
    const qint64 zoomAt = ar.Position();
    header.zoom = ar.ReadInt32();
    if (header.zoom != 1 && header.zoom != 2)
        throw NotADesignFile(zoomAt);
    const qint64 countAt = ar.Position();
    header.count = ar.ReadInt32();
    if (header.count < 0)
        throw NotADesignFile(countAt);
    // Every record takes at least its 4-byte type code.
    if (header.count > ar.BytesLeft() / 4)
        throw ArchiveError(QStringLiteral("Element count %1 is more than the file can hold").arg(header.count),
                           countAt);

    std::vector<std::unique_ptr<CControlRect>>& elements = contents.elements;
    elements.reserve(std::size_t(header.count));  // bounded by the file's size, checked above
    // The element of each record, null for a record of an unknown kind: blocks name elements by
    // their record.
    std::vector<CControlRect*> records;
    records.reserve(std::size_t(header.count));
    for (std::int32_t i = 0; i < header.count; ++i) {
        const std::int32_t type = ar.ReadInt32();
        std::unique_ptr<CControlRect> element = factory.Create(type);
        records.push_back(element.get());
        if (!element)
            continue;  // an unknown code is consumed alone and still counts as a record
        if (type == enumGrid || type == enumRect || type == enumOutlinedText || type == enumQSOGRID)
            element->_nID = nextSerial++;
        element->Load(ar);
        elements.push_back(std::move(element));
    }
    // A block this version does not know was written by a newer program and is left out.
    constexpr BlockTag kKnown[] = {kElementSettingsTag};
    for (const DesignBlock& block : ReadDesignBlocks(ar, kKnown))
        ReadElementSettings(block, records);
    for (auto& element : elements)
        element->Layout();
    return contents;
}
}  // namespace

Result<DesignFileContents> ReadDesignFile(const QByteArray& bytes, const ControlFactory& factory,
                                          std::int32_t& nextSerial)
{
    try {
        Archive ar(bytes);
        return ReadContents(ar, factory, nextSerial);
    } catch (const ArchiveError& e) {
        return e.Error();
    }
}

QByteArray DesignFileBytes(const CControlTracker& list, std::int32_t zoom)
{
    Archive ar;
    ar.WriteInt32(kDesignFileVersion);
    ar.WriteInt32(zoom);
    ar.WriteInt32(std::int32_t(list.Count()));
    for (const CControlRect* element : list.Elements())
        element->Store(ar);
    std::vector<DesignBlock> area;
    AddElementSettings(list, area);
    WriteDesignBlocks(ar, area);
    return ar.Data();
}
