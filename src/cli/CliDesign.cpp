#include "CliDesign.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QImage>

namespace {
QString Failure(const ReadError& error)
{
    switch (error.stage) {
    case ReadError::Stage::Open: return QStringLiteral("cannot open: ") + error.reason;
    case ReadError::Stage::Read: return QStringLiteral("cannot read: ") + error.reason;
    case ReadError::Stage::Content: break;
    }
    return QStringLiteral("not a readable design: ") + error.Describe();
}
}  // namespace

bool ReadDesignFile(const QString& path, Design& design, QTextStream& err, DesignFileHeader* header)
{
    const ReadResult<DesignFileHeader> read = design.Load(path);
    if (!read.Ok()) {
        err << path << ": " << Failure(read.Error()) << Qt::endl;
        return false;
    }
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

std::unique_ptr<LoadedDesign> Load(const QString& path, QTextStream& err)
{
    auto loaded = std::make_unique<LoadedDesign>();
    if (!ReadDesignFile(path, loaded->design, err, &loaded->header))
        return nullptr;
    return loaded;
}

QString Hex(std::uint32_t value, int digits)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString Quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString RectText(const Rect& r) { return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom); }

void DumpProperties(const ControlProperties& p, QTextStream& out)
{
    auto field = [&out](const char* name, const QString& value) { out << "  " << name << " = " << value << '\n'; };
    auto number = [](long long v) { return QString::number(v); };
    field("Text", Quoted(p.Text));
    field("TextColor", Hex(p.TextColor, 6));
    field("BackColor", Hex(p.BackColor, 6));
    field("lf.lfHeight", number(p.lf.lfHeight));
    field("lf.lfWidth", number(p.lf.lfWidth));
    field("lf.lfEscapement", number(p.lf.lfEscapement));
    field("lf.lfOrientation", number(p.lf.lfOrientation));
    field("lf.lfWeight", number(p.lf.lfWeight));
    field("lf.lfItalic", number(p.lf.lfItalic));
    field("lf.lfUnderline", number(p.lf.lfUnderline));
    field("lf.lfStrikeOut", number(p.lf.lfStrikeOut));
    field("lf.lfCharSet", number(p.lf.lfCharSet));
    field("lf.lfOutPrecision", number(p.lf.lfOutPrecision));
    field("lf.lfClipPrecision", number(p.lf.lfClipPrecision));
    field("lf.lfQuality", number(p.lf.lfQuality));
    field("lf.lfPitchAndFamily", Hex(p.lf.lfPitchAndFamily, 2));
    field("lf.lfFaceName", Quoted(p.lf.lfFaceName));
    field("TextFormat", Hex(p.TextFormat, 8));
    field("BorderType", number(p.BorderType));
    field("LineColor", Hex(p.LineColor, 6));
    field("FillColor", Hex(p.FillColor, 6));
    field("LineSize", number(p.LineSize));
    field("ImagePath", Quoted(p.ImagePath));
    field("bOriginalSize", number(p.bOriginalSize));
    field("rcCode", RectText(p.rcCode));
    field("QueryName", Quoted(p.QueryName));
    field("ArtTextColor1", Hex(p.ArtTextColor1, 8));
    field("ArtTextColor2", Hex(p.ArtTextColor2, 8));
    field("ArtOutlineColor1", Hex(p.ArtOutlineColor1, 8));
    field("ArtOutlineColor2", Hex(p.ArtOutlineColor2, 8));
    field("ArtOutlineThickness1", number(p.ArtOutlineThickness1));
    field("ArtOutlineThickness2", number(p.ArtOutlineThickness2));
    field("ArtEffect", number(p.ArtEffect));
    field("ArtShadowThickness", number(p.ArtShadowThickness));
    field("ArtShadowColor", Hex(p.ArtShadowColor, 8));
    field("ArtShadowOffsetX", number(p.ArtShadowOffsetX));
    field("ArtShadowOffsetY", number(p.ArtShadowOffsetY));
    field("ArtSpare", number(p.ArtSpare));
    field("bArtShadow", number(p.bArtShadow));
    field("bArtDiffusedShadow", number(p.bArtDiffusedShadow));
    field("bArtGradient", number(p.bArtGradient));
    field("bArtExtruded", number(p.bArtExtruded));
    field("bSetAsBackground", number(p.bSetAsBackground));
    field("iImageSizeInBytes", number(p.iImageSizeInBytes));
    field("iTransparency", number(p.iTransparency));
    field("bMonochrome", number(p.bMonochrome));
}

}  // namespace

int RunDumpCommand(const QString& designPath, QTextStream& out, QTextStream& err)
{
    const auto loaded = Load(designPath, err);
    if (!loaded)
        return 1;
    out << "version " << loaded->header.version << '\n';
    out << "zoom " << loaded->header.zoom << '\n';
    out << "count " << loaded->header.count << '\n';
    int index = 0;
    for (const auto& element : loaded->design.Elements().Elements()) {
        out << "element " << index++ << ": type " << element->_nType << ' ' << element->ClassName() << " rect "
            << RectText(element->m_rect) << '\n';
        DumpProperties(element->_Properties, out);
    }
    out.flush();
    return 0;
}

int RunRenderCommand(const QString& designPath, const QString& pngPath, int zoom, int dpi, const QSO* contact,
                     QTextStream& err)
{
    const auto loaded = Load(designPath, err);
    if (!loaded)
        return 1;
    loaded->design.SetZoom(zoom);
    RenderOptions options;
    options.printing = true;
    options.bindContact = contact != nullptr;
    options.contact = contact;
    const QImage card = RenderCardImage(loaded->design, dpi, options);
    if (!card.save(pngPath, "PNG")) {
        err << pngPath << ": cannot write the picture" << Qt::endl;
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
    if (auto error = loaded->design.Save(outPath)) {
        err << outPath << ": " << *error << Qt::endl;
        return 1;
    }
    return 0;
}
