#include "DesignFile.h"

#include "DesignBlocks.h"
#include "model/ControlFactory.h"
#include "model/ControlTracker.h"
#include "model/PaintContext.h"
#include "platform/Archive.h"

#include <utility>

ArchiveError NotADesignFile(qint64 offset) { return ArchiveError(QStringLiteral("not a design file"), offset); }

namespace {
constexpr BlockTag kFaceTag = {'F', 'A', 'C', 'E'};
constexpr qsizetype kFacePayloadSize = 8;

// The face block's payload: width and height in micrometres, int32 each. A payload of another
// length is told at the block's length, a face out of range at its width.
CardFace ReadFace(const DesignBlock& block)
{
    if (block.payload.size() != kFacePayloadSize)
        throw ArchiveError(
            QStringLiteral("a face block of %1 bytes, not %2").arg(block.payload.size()).arg(kFacePayloadSize),
            block.payloadAt - 4);
    Archive ar(block.payload);
    const std::int32_t width = ar.ReadInt32();
    const std::int32_t height = ar.ReadInt32();
    const std::optional<CardFace> face = CardFace::FromMicrometres(width, height);
    if (!face)
        throw ArchiveError(QStringLiteral("a face of %1 × %2 mm, outside %3")
                               .arg(MmText(width / 1000.0), MmText(height / 1000.0), CardFace::RangeText()),
                           block.payloadAt);
    return *face;
}

QByteArray FacePayload(const CardFace& face)
{
    Archive ar;
    ar.WriteInt32(face.WidthUm());
    ar.WriteInt32(face.HeightUm());
    return ar.Data();
}

DesignFileContents ReadContents(Archive& ar, const ControlFactory& factory, std::int32_t& nextSerial, DesignZooms zooms)
{
    DesignFileContents contents;
    DesignFileHeader& header = contents.header;
    header.version = ar.ReadInt32();  // not checked: every version so far has the same layout
    const qint64 zoomAt = ar.Position();
    header.zoom = ar.ReadInt32();
    if (header.zoom < 1 || header.zoom > (zooms == DesignZooms::Saved ? 2 : kMaxZoom))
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
    const BlockTag known[] = {kFaceTag};
    bool faced = false;
    for (const DesignBlock& block : ReadDesignBlocks(ar, known)) {
        // Two faces would leave the design's size to chance.
        if (std::exchange(faced, true))
            throw ArchiveError(QStringLiteral("a second face block"), block.payloadAt - 8);
        contents.face = ReadFace(block);
    }
    for (auto& element : elements)
        element->Layout();
    return contents;
}
}  // namespace

Result<DesignFileContents> ReadDesignFile(const QByteArray& bytes, const ControlFactory& factory,
                                          std::int32_t& nextSerial, DesignZooms zooms)
{
    try {
        Archive ar(bytes);
        return ReadContents(ar, factory, nextSerial, zooms);
    } catch (const ArchiveError& e) {
        return e.Error();
    }
}

QByteArray DesignFileBytes(const CControlTracker& list, std::int32_t zoom, const CardFace& face)
{
    Archive ar;
    ar.WriteInt32(kDesignFileVersion);
    ar.WriteInt32(zoom);
    ar.WriteInt32(std::int32_t(list.Count()));
    for (const CControlRect* element : list.Elements())
        element->Store(ar);
    // The card needs no block, so that a card design keeps the bytes it always had.
    if (!face.IsCard())
        WriteDesignBlocks(ar, {{kFaceTag, FacePayload(face)}});
    return ar.Data();
}
