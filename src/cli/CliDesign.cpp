/*
 * Carries out the commands that list a design, draw it to a PNG and write it back, each turning a
 * failure into a line on err and the exit status 1. Reading goes through ReadDesignFile, so the
 * commands word a broken or partly read file the same way. The listing walks the front, then the
 * back, and pairs the loaded design with the header as the file held it. Rendering checks the side
 * and sets the zoom before it draws, and builds the whole PNG in memory before it touches the
 * target file.
 */
#include "CliDesign.h"

#include "CliText.h"
#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"
#include "model/PropertyFields.h"
#include "platform/Dc.h"
#include "platform/WholeFileWriter.h"
#include "qso/StationDetails.h"

#include <QBuffer>
#include <QImage>

namespace {
// Open and read failures get a translated lead and the bare reason, as the caller has put the path
// in front already. The other stages fall out of the switch to the error's own full description.
QString Failure(const IoError& error)
{
    switch (error.stage) {
    case IoError::Stage::Open: return CliText::tr("cannot open: ") + error.reason;
    case IoError::Stage::Read: return CliText::tr("cannot read: ") + error.reason;
    case IoError::Stage::Write:
    case IoError::Stage::Content: break;
    }
    return error.Describe();
}

// Only a failed read gives false. Parts left out are named one to a line and the result is still
// true, so the command goes on with what was read.
bool Reported(const QString& path, const Result<DesignFileHeader>& read, QTextStream& err)
{
    if (!read.Ok()) {
        err << path << ": " << Failure(read.Error()) << Qt::endl;
        return false;
    }
    for (const UnreadPart& part : read->leftOut)
        err << CliText::tr("%1: left out %2").arg(path, Design::LeftOutPart(part)) << Qt::endl;
    return true;
}
}  // namespace

bool ReadDesignFile(const QString& path, Design& design, QTextStream& err, DesignFileHeader* header)
{
    const Result<DesignFileHeader> read = design.Load(path);
    if (!Reported(path, read, err))
        return false;
    // Copied only after a good read, so a caller's header stays as it was on failure.
    if (header)
        *header = *read;
    return true;
}

namespace {

struct LoadedDesign {
    Design design;
    // The header as the file holds it, for the listing.
    DesignFileHeader header;
};

// Null stands for a failure that already has its line on err, so the callers just return 1.
std::unique_ptr<LoadedDesign> Load(const QString& path, QTextStream& err)
{
    auto loaded = std::make_unique<LoadedDesign>();
    if (!ReadDesignFile(path, loaded->design, err, &loaded->header))
        return nullptr;
    return loaded;
}

// Pads with zeros up to digits but never cuts a longer number: 255 with 6 digits gives 0x0000FF.
// The prefix is joined on after toUpper, which keeps its x small.
QString Hex(std::uint32_t value, int digits)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString Quoted(const QString& text)
{
    QString escaped = text;
    // Backslashes go first, as the later steps add some of their own that must not be doubled: a"b
    // becomes a\"b, not a\\"b. Escaping the line breaks keeps each value on one line of the
    // listing.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString RectText(const Rect& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// How a listing shows one field's value.
struct FieldText {
    // 0 means the number is listed in decimal; otherwise this is the least count of hex digits.
    int hexDigits;
    QString operator()(const QString* text) const { return Quoted(*text); }
    QString operator()(const Rect* rect) const { return RectText(*rect); }
    template <class Number>
    QString operator()(const Number* value) const
    {
        // The cast takes a negative number as its 32-bit pattern, so an int of -1 with 8 digits is
        // listed as 0xFFFFFFFF.
        return hexDigits ? Hex(std::uint32_t(*value), hexDigits) : QString::number(*value);
    }
};

void DumpProperties(const ControlProperties& p, QTextStream& out)
{
    for (const PropertyField& field : PropertyFields())
        out << "  " << field.name << " = " << std::visit(FieldText{field.hexDigits}, field.of(p)) << '\n';
    // Kept in a block of their own, and listed only where an element has them, as the file does.
    if (p.textSettings != ControlProperties::TextSettings{}) {
        out << "  textSettings.shrinkToFit = " << int(p.textSettings.shrinkToFit) << '\n';
        out << "  textSettings.dateStyle = " << int(p.textSettings.dateStyle) << '\n';
    }
}

// The side's guide picture, if it has one, then every element.
void DumpSide(const DesignSide& side, QTextStream& out)
{
    if (const std::optional<GuidePicture>& guide = side.guide) {
        const QSize size = guide->Picture().Size();
        out << "guide " << size.width() << 'x' << size.height() << " opacity " << guide->Opacity() << '\n';
    }
    // Starts from 0 again for each side, as DumpSide runs once for a side.
    int index = 0;
    for (const auto& element : side.elements.Elements()) {
        out << "element " << index++ << ": type " << element->_nType << ' ' << element->ClassName() << " rect "
            << RectText(element->m_rect) << '\n';
        DumpProperties(element->_Properties, out);
    }
}

}  // namespace

QString FaceText(const CardFace& face)
{
    const QString size = face.Text(QStringLiteral("x"));
    return face.IsCard() ? QStringLiteral("card ") + size : size;
}

int RunDumpCommand(const QString& designPath, QTextStream& out, QTextStream& err)
{
    const auto loaded = Load(designPath, err);
    if (!loaded)
        return 1;
    // Version, zoom and count are the header's, not taken from the loaded design, so the count is
    // what the file states and no tally of the elements listed below.
    out << "version " << loaded->header.version << '\n';
    out << "zoom " << loaded->header.zoom << '\n';
    out << "face " << FaceText(loaded->design.Face()) << '\n';
    out << "count " << loaded->header.count << '\n';
    const Design& design = loaded->design;
    DumpSide(design.GetSide(Side::Front), out);
    if (design.HasBack()) {
        out << "back\n";
        DumpSide(design.GetSide(Side::Back), out);
    }
    out.flush();
    return 0;
}

int RunRenderCommand(const QString& designPath, const QString& pngPath, const RenderRequest& request, QTextStream& err)
{
    Design design;
    if (!ReadDesignFile(designPath, design, err))
        return 1;
    if (request.side == Side::Back && !design.HasBack()) {
        err << CliText::tr("%1: has no back side").arg(designPath) << Qt::endl;
        return 1;
    }
    design.SetZoom(request.zoom);
    // Without a contact or a station the design is drawn as it stands, its fields' names showing.
    RenderOptions options;
    options.printing = true;
    if (request.contact || request.station) {
        // With only a station the array holds one null pointer, and the span's length of 0 keeps
        // it from being taken for a contact.
        const QSO* const contacts[] = {request.contact};
        options = PrintedCard(std::span(contacts, request.contact ? 1 : 0), request.station);
    }
    // Set after the block above, since the assignment from PrintedCard replaces the whole of
    // options, side and guide included.
    options.side = request.side;
    options.guide = request.guide;
    const QImage card = request.dpi ? RenderPrintedCard(design, *request.dpi, options)
                                    : RenderCardImage(design, Dc::kCardPixelsPerInch, options);
    // Encoded in memory first, so a picture that cannot be made leaves a file already at pngPath
    // untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!card.save(&buffer, "PNG")) {
        err << CliText::tr("%1: cannot make the picture").arg(pngPath) << Qt::endl;
        return 1;
    }
    if (const Result<> written = WriteWholeFile(pngPath, png); !written.Ok()) {
        err << CliText::tr("%1: cannot write: %2").arg(pngPath, written.Error().Describe()) << Qt::endl;
        return 1;
    }
    return 0;
}

int RunResaveCommand(const QString& designPath, const QString& outPath, QTextStream& err)
{
    const auto loaded = Load(designPath, err);
    if (!loaded)
        return 1;
    // Written next to the target and moved into place, so a failed write leaves any old file whole.
    if (const Result<> saved = loaded->design.Save(outPath); !saved.Ok()) {
        err << CliText::tr("%1: cannot write: %2").arg(outPath, saved.Error().Describe()) << Qt::endl;
        return 1;
    }
    return 0;
}
