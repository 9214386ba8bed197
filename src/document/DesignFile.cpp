#include "DesignFile.h"

#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"

namespace {
DesignFileContents ReadContents(Archive& ar, const ControlFactory& factory, std::int32_t& nextSerial)
{
    DesignFileContents contents;
    DesignFileHeader& header = contents.header;
    header.version = ar.ReadInt32();  // not checked: every version so far has the same layout
    header.zoom = ar.ReadInt32();
    const qint64 countAt = ar.Position();
    header.count = ar.ReadInt32();
    // Every record takes at least its 4-byte type code.
    if (header.count > 0 && header.count > ar.BytesLeft() / 4)
        throw ArchiveError(QStringLiteral("Element count %1 is more than the file can hold").arg(header.count),
                           countAt);

    std::vector<std::unique_ptr<CControlRect>>& elements = contents.elements;
    elements.reserve(std::size_t(std::max(header.count, 0)));  // bounded by the file's size, checked above
    for (std::int32_t i = 0; i < header.count; ++i) {
        const std::int32_t type = ar.ReadInt32();
        std::unique_ptr<CControlRect> element = factory.Create(type);
        if (!element)
            continue;  // an unknown code is consumed alone and still counts as a record
        if (type == enumGrid || type == enumRect || type == enumOutlinedText || type == enumQSOGRID)
            element->_nID = nextSerial++;
        element->Load(ar);
        elements.push_back(std::move(element));
    }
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
    return ar.Data();
}
