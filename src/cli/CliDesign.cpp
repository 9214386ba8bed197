#include "CliDesign.h"

#include "canvas/CardControlFactory.h"
#include "model/CardView.h"
#include "model/ControlRect.h"
#include "model/ControlTracker.h"
#include "platform/Archive.h"
#include "platform/Dc.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace {

struct LoadedDesign {
    DetachedCardView view;
    CControlTracker list{CardControlFactory::Instance()};
    std::int32_t version = 0;
    std::int32_t count = 0;
};

// Reads a design; on failure writes one line saying what is wrong and where, and returns null.
std::unique_ptr<LoadedDesign> Load(const QString& path, QTextStream& err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << path << ": cannot open: " << file.errorString() << Qt::endl;
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    auto design = std::make_unique<LoadedDesign>();
    design->list.m_pView = &design->view;
    try {
        Archive header(bytes);
        design->version = header.ReadInt32();
        header.ReadInt32();
        design->count = header.ReadInt32();
        Archive ar(bytes);
        design->list.Serialize(ar);
    } catch (const ArchiveError& e) {
        err << path << ": not a readable design: " << e.Describe() << Qt::endl;
        return nullptr;
    }
    return design;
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
    const auto design = Load(designPath, err);
    if (!design)
        return 1;
    out << "version " << design->version << '\n';
    out << "zoom " << design->view.ZoomFactor() << '\n';
    out << "count " << design->count << '\n';
    int index = 0;
    for (const auto& element : design->list.m_arrRectangles) {
        out << "element " << index++ << ": type " << element->_nType << ' ' << element->ClassName() << " rect "
            << RectText(element->m_rect) << '\n';
        DumpProperties(element->_Properties, out);
    }
    out.flush();
    return 0;
}

int RunRenderCommand(const QString& designPath, const QString& pngPath, int zoom, QTextStream& err)
{
    const auto design = Load(designPath, err);
    if (!design)
        return 1;
    // The card as it prints: white, every element in list order, no design-time marks.
    design->view.AdoptFileZoom(zoom);
    design->list.SetZoomFactor(zoom);
    QImage card(550 * zoom, 350 * zoom, QImage::Format_RGB32);
    card.fill(Qt::white);
    {
        QPainter painter(&card);
        Dc dc(painter);
        design->list.Draw(dc, true);
    }
    if (!card.save(pngPath, "PNG")) {
        err << pngPath << ": cannot write the picture" << Qt::endl;
        return 1;
    }
    return 0;
}

int RunResaveCommand(const QString& designPath, const QString& outPath, QTextStream& err)
{
    const auto design = Load(designPath, err);
    if (!design)
        return 1;
    Archive ar;
    design->list.Serialize(ar);
    // Written next to the target and moved into place, so a failed write leaves any old file whole.
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ar.Data()) != ar.Data().size() || !file.commit()) {
        err << outPath << ": cannot write: " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
