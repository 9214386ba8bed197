#include "DesignFile.h"

#include "ElementSettings.h"

#include <QCoreApplication>

#include "model/ControlFactory.h"
#include "model/ControlRect.h"
#include "model/PaintContext.h"
#include "platform/Archive.h"

#include <utility>

ArchiveError NotADesignFile(qint64 offset)
{
    return ArchiveError(QCoreApplication::translate("DesignFile", "not a design file"), offset);
}

namespace {
// The design's blocks, in the front's area: the face and the back side.
constexpr BlockTag kFaceTag{'F', 'A', 'C', 'E'};
constexpr BlockTag kBackTag{'B', 'A', 'C', 'K'};
constexpr BlockTag kDesignTags[] = {kFaceTag, kBackTag};
// A side's own blocks, in its area: its guide picture and the settings of its elements.
constexpr BlockTag kGuideTag{'G', 'U', 'I', 'D'};
constexpr BlockTag kSideTags[] = {kGuideTag, kElementSettingsTag};

constexpr qsizetype kFacePayloadSize = 8;

// The face block's payload: width and height in micrometres, int32 each. A payload of another
// length is told at the block's length, a face out of range at its width.
CardFace ReadFace(const DesignBlock& block)
{
    if (block.payload.size() != kFacePayloadSize)
        throw ArchiveError(QCoreApplication::translate("DesignFile", "a face block of %1 bytes, not %2")
                               .arg(block.payload.size())
                               .arg(kFacePayloadSize),
                           block.payloadAt - 4);
    Archive ar(block.payload);
    const std::int32_t width = ar.ReadInt32();
    const std::int32_t height = ar.ReadInt32();
    const std::optional<CardFace> face = CardFace::FromMicrometres(width, height);
    if (!face)
        throw ArchiveError(QCoreApplication::translate("DesignFile", "a face of %1 × %2 mm, outside %3")
                               .arg(MmText(width / 1000.0), MmText(height / 1000.0), CardFace::RangeText()),
                           block.payloadAt);
    return *face;
}

DesignBlock FaceBlock(const CardFace& face)
{
    Archive ar;
    ar.WriteInt32(face.WidthUm());
    ar.WriteInt32(face.HeightUm());
    return {kFaceTag, ar.Data()};
}

// A guide picture's payload: its opacity in percent (int32), then the bytes of its picture file
// to the payload's end.
GuidePicture ReadGuide(const DesignBlock& block, qint64 base)
{
    Archive ar(block.payload);
    const qint64 at = base + block.payloadAt;
    try {
        const std::int32_t opacity = ar.ReadInt32();
        if (opacity < GuidePicture::kMinOpacity || opacity > GuidePicture::kMaxOpacity)
            throw ArchiveError(QCoreApplication::translate("DesignFile", "Opacity %1 is not from %2 to %3 percent")
                                   .arg(opacity)
                                   .arg(GuidePicture::kMinOpacity)
                                   .arg(GuidePicture::kMaxOpacity),
                               0);
        EmbeddedPicture picture(ar.ReadBytes(ar.BytesLeft()));
        if (!picture.Shows())
            throw ArchiveError(picture.NotShown().reason, 4);
        return GuidePicture(std::move(picture), opacity);
    } catch (const ArchiveError& e) {
        throw ArchiveError(e.Message(), at + e.Offset());
    }
}

DesignBlock GuideBlock(const GuidePicture& guide)
{
    Archive ar;
    ar.WriteInt32(guide.Opacity());
    ar.WriteRaw(guide.Picture().Bytes().constData(), guide.Picture().Bytes().size());
    return {kGuideTag, ar.Data()};
}

// A block of the side's own goes into the side; false for a block of the design's. A side has one
// guide picture: one more is left out, and said to be. records[i] is the element of the side's
// i-th record, null for one of a kind this program does not know: element settings name their
// elements by record. Damaged element settings are damage of the side, at ar's offset.
bool TakeSideBlock(const DesignBlock& block, Side side, qint64 base, SideContents& contents,
                   std::span<CControlRect* const> records, std::vector<UnreadPart>& leftOut, bool& guideRead)
{
    if (block.tag == kElementSettingsTag) {
        ReadElementSettings(block, records);
        return true;
    }
    if (block.tag != kGuideTag)
        return false;
    try {
        if (std::exchange(guideRead, true))
            throw ArchiveError(QCoreApplication::translate("DesignFile", "A second guide picture"),
                               base + block.payloadAt - 8);
        contents.guide = ReadGuide(block, base);
    } catch (const ArchiveError& e) {
        leftOut.push_back({UnreadPart::Kind::GuidePicture, side, e.Error()});
    }
    return true;
}

// The blocks a side keeps of its own.
std::vector<DesignBlock> SideBlocks(const DesignSide& side)
{
    std::vector<DesignBlock> blocks;
    if (side.guide)
        blocks.push_back(GuideBlock(*side.guide));
    AddElementSettings(side.elements, blocks);
    return blocks;
}

std::optional<SideContents> ReadBack(const DesignBlock& block, const ControlFactory& factory, std::int32_t& nextSerial,
                                     std::vector<UnreadPart>& leftOut)
{
    std::vector<UnreadPart> backLeftOut;
    try {
        Archive ar(block.payload);
        std::vector<DesignBlock> none;
        SideContents back = ReadSide(ar, Side::Back, block.payloadAt, factory, nextSerial, {}, none, backLeftOut);
        leftOut.insert(leftOut.end(), backLeftOut.begin(), backLeftOut.end());
        return back;
    } catch (const ArchiveError& e) {
        IoError error = e.Error();
        error.offset = block.payloadAt + e.Offset();
        leftOut.push_back({UnreadPart::Kind::BackSide, Side::Back, std::move(error)});
        return std::nullopt;
    }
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
    std::vector<DesignBlock> designBlocks;
    contents.front = ReadSide(ar, Side::Front, 0, factory, nextSerial, kDesignTags, designBlocks, header.leftOut);
    header.count = contents.front.count;
    // Two faces would leave the design's size to chance: a second one is no design. A design has
    // one back: the first block of one is read, any more are left out and said to be.
    bool faced = false;
    bool backRead = false;
    for (const DesignBlock& block : designBlocks) {
        if (block.tag == kFaceTag) {
            if (std::exchange(faced, true))
                throw ArchiveError(QCoreApplication::translate("DesignFile", "a second face block"),
                                   block.payloadAt - 8);
            contents.face = ReadFace(block);
        } else if (std::exchange(backRead, true)) {  // a back, the design's only other block
            header.leftOut.push_back(
                {UnreadPart::Kind::BackSide,
                 Side::Back,
                 {IoError::Stage::Content, QCoreApplication::translate("DesignFile", "A second back side"),
                  block.payloadAt - 8}});
        } else {
            contents.back = ReadBack(block, factory, nextSerial, header.leftOut);
        }
    }
    return contents;
}
}  // namespace

SideContents ReadSide(Archive& ar, Side side, qint64 base, const ControlFactory& factory, std::int32_t& nextSerial,
                      std::span<const BlockTag> designTags, std::vector<DesignBlock>& designBlocks,
                      std::vector<UnreadPart>& leftOut)
{
    SideContents contents;
    const qint64 countAt = ar.Position();
    contents.count = ar.ReadInt32();
    if (contents.count < 0)
        throw NotADesignFile(countAt);
    // Every record takes at least its 4-byte type code.
    if (contents.count > ar.BytesLeft() / 4)
        throw ArchiveError(QCoreApplication::translate("DesignFile", "Element count %1 is more than the file can hold")
                               .arg(contents.count),
                           countAt);

    std::vector<std::unique_ptr<CControlRect>>& elements = contents.elements;
    elements.reserve(std::size_t(contents.count));  // bounded by the file's size, checked above
    // The element of each record, null for a record of an unknown kind.
    std::vector<CControlRect*> records;
    records.reserve(std::size_t(contents.count));
    for (std::int32_t i = 0; i < contents.count; ++i) {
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
    std::vector<BlockTag> known(std::begin(kSideTags), std::end(kSideTags));
    known.insert(known.end(), designTags.begin(), designTags.end());
    bool guideRead = false;
    for (DesignBlock& block : ReadDesignBlocks(ar, known))
        if (!TakeSideBlock(block, side, base, contents, records, leftOut, guideRead))
            designBlocks.push_back(std::move(block));
    for (auto& element : elements)
        element->Layout();
    return contents;
}

void WriteSide(Archive& ar, const DesignSide& side, const std::vector<DesignBlock>& designBlocks)
{
    const CControlTracker& list = side.elements;
    ar.WriteInt32(std::int32_t(list.Count()));
    for (const CControlRect* element : list.Elements())
        element->Store(ar);
    std::vector<DesignBlock> blocks = SideBlocks(side);
    blocks.insert(blocks.end(), designBlocks.begin(), designBlocks.end());
    WriteDesignBlocks(ar, blocks);
}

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

QByteArray DesignFileBytes(const DesignSide& front, const DesignSide* back, std::int32_t zoom, const CardFace& face)
{
    Archive ar;
    ar.WriteInt32(kDesignFileVersion);
    ar.WriteInt32(zoom);
    // The card needs no block, nor a card without a back, so that a card design keeps the bytes it
    // always had.
    std::vector<DesignBlock> designBlocks;
    if (!face.IsCard())
        designBlocks.push_back(FaceBlock(face));
    if (back) {
        Archive payload;
        WriteSide(payload, *back, {});
        designBlocks.push_back({kBackTag, payload.Data()});
    }
    WriteSide(ar, front, designBlocks);
    return ar.Data();
}
