#include "textfx/GlyphOutlineCache.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <list>

namespace TextEffects {

namespace {

// How many fonts one thread's cache may hold.
constexpr std::size_t kCacheFonts = 64;

std::size_t BytesOf(const QPainterPath& path)
{
    return std::size_t(path.elementCount()) * sizeof(QPainterPath::Element) + 64;
}

// Whether the glyph runs of a one-line layout can show everything Qt draws for the text: no
// right-to-left or embedded text, no tab, control character or line break, no decoration lines.
bool RunsShowTheWholeLine(const QFont& font, const QString& text)
{
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirB:
        case QChar::DirS:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI: return false;
        default: break;
        }
        if (QChar::category(c) == QChar::Other_Control)
            return false;
    }
    return true;
}

struct FontOutlines {
    LogFont key;
    // The faces the font's glyphs came from (its own and any it fell back on), by family and
    // style; a glyph is known by its face's place here and its index in that face.
    std::vector<QString> faces;
    QHash<quint64, std::shared_ptr<const GlyphOutline>> glyphs;
    QHash<QString, std::shared_ptr<const LineOutline>> lines;
    std::size_t bytes = 0;
};

class OutlineCache {
public:
    std::size_t Bytes() const
    {
        std::size_t bytes = 0;
        for (const FontOutlines& f : m_fonts)
            bytes += f.bytes;
        return bytes;
    }

    std::shared_ptr<const LineOutline> Line(const LogFont& key, const LogFontFace& face, const QString& text)
    {
        FontOutlines& font = Font(key);
        if (const auto known = font.lines.constFind(text); known != font.lines.constEnd())
            return known.value();
        auto line = std::make_shared<LineOutline>();
        // Qt puts the pen on the baseline rounded towards zero to a 64th of a pixel.
        const qreal baseline = std::trunc(face.ascent / face.scale * 64) / 64;
        if (!PlaceGlyphs(font, face.font, text, baseline, *line)) {
            auto whole = std::make_shared<GlyphOutline>();
            whole->path.addText(QPointF(0, face.ascent / face.scale), face.font, text);
            whole->extent = DrawnExtent(whole->path);
            font.bytes += BytesOf(whole->path);
            *line = LineOutline{{{std::move(whole), QPointF()}}, {}};
        }
        for (const LineOutline::Placed& placed : line->glyphs)
            line->extent.Add(placed.glyph->extent, placed.at);
        font.bytes += line->glyphs.size() * sizeof(LineOutline::Placed) + std::size_t(text.size()) * 2 + 64;
        font.lines.insert(text, line);
        Trim();
        return line;
    }

private:
    FontOutlines& Font(const LogFont& key)
    {
        const auto known =
            std::find_if(m_fonts.begin(), m_fonts.end(), [&](const FontOutlines& f) { return f.key == key; });
        if (known != m_fonts.end())
            m_fonts.splice(m_fonts.begin(), m_fonts, known);
        else
            m_fonts.push_front(FontOutlines{key, {}, {}, {}, 0});
        return m_fonts.front();
    }

    // Lays the text out as Qt does for a path, on one line, and places each glyph's outline at
    // its pen position; false where the glyph runs do not show the whole line.
    static bool PlaceGlyphs(FontOutlines& font, const QFont& qfont, const QString& text, qreal baseline,
                            LineOutline& line)
    {
        if (!RunsShowTheWholeLine(qfont, text))
            return false;
        QTextLayout layout(text, qfont);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine row = layout.createLine();
        layout.endLayout();
        if (!row.isValid() || row.textLength() != text.size())
            return false;
        const qreal rowBaseline = row.ascent();
        // Qt gathers the glyphs of each font into one run, so a line that falls back on other
        // fonts (Greek, Cyrillic, CJK in a Latin face) would come out in another order than
        // Qt's own outline: such lines are taken whole from Qt.
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() > 1)
            return false;
        for (const QGlyphRun& run : runs) {
            if (run.isRightToLeft())
                return false;
            const QRawFont raw = run.rawFont();
            // Letters no installed font covers (Devanagari or Malayalam on a machine without an
            // Indic font) come in a run of Qt's missing-glyph boxes, whose font has no family
            // name to ask for and no font tables: Qt's own outline of the line draws the boxes.
            if (!raw.isValid() || raw.fontTable("head").isEmpty())
                return false;
            const quint64 face = FaceNumber(font, raw);
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                const QPointF at(positions[i].x(), positions[i].y() - rowBaseline + baseline);
                line.glyphs.push_back({Glyph(font, raw, face << 32 | indexes[i]), at});
            }
        }
        return true;
    }

    static quint64 FaceNumber(FontOutlines& font, const QRawFont& raw)
    {
        const QString name = raw.familyName() + QLatin1Char('\n') + raw.styleName();
        const auto known = std::find(font.faces.begin(), font.faces.end(), name);
        if (known != font.faces.end())
            return quint64(known - font.faces.begin());
        font.faces.push_back(name);
        return font.faces.size() - 1;
    }

    static std::shared_ptr<const GlyphOutline> Glyph(FontOutlines& font, const QRawFont& raw, quint64 key)
    {
        if (const auto known = font.glyphs.constFind(key); known != font.glyphs.constEnd())
            return known.value();
        auto glyph = std::make_shared<GlyphOutline>();
        glyph->path = raw.pathForGlyph(quint32(key & 0xFFFFFFFFu));
        glyph->extent = DrawnExtent(glyph->path);
        font.bytes += BytesOf(glyph->path);
        font.glyphs.insert(key, glyph);
        return glyph;
    }

    // Forgets the fonts used longest ago until the cache is within its bounds; a font that is
    // alone over the bound starts afresh. Lines already handed out keep their glyphs.
    void Trim()
    {
        std::size_t bytes = Bytes();
        while (m_fonts.size() > 1 && (bytes > kOutlineCacheBytes || m_fonts.size() > kCacheFonts)) {
            bytes -= m_fonts.back().bytes;
            m_fonts.pop_back();
        }
        if (bytes > kOutlineCacheBytes) {
            FontOutlines& only = m_fonts.front();
            only = FontOutlines{only.key, {}, {}, {}, 0};
        }
    }

    std::list<FontOutlines> m_fonts;  // the one used last first
};

}  // namespace

void PointExtent::Add(QPointF p)
{
    minX = std::min(minX, p.x());
    minY = std::min(minY, p.y());
    maxX = std::max(maxX, p.x());
    maxY = std::max(maxY, p.y());
}

void PointExtent::Add(const PointExtent& other, QPointF at)
{
    if (other.IsEmpty())
        return;
    Add(QPointF(other.minX + at.x(), other.minY + at.y()));
    Add(QPointF(other.maxX + at.x(), other.maxY + at.y()));
}

PointExtent DrawnExtent(const QPainterPath& path)
{
    PointExtent extent;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() && (i + 1 == n || path.elementAt(i + 1).isMoveTo()))
            continue;
        extent.Add(QPointF(e.x, e.y));
    }
    return extent;
}

QPainterPath LineOutline::Path() const
{
    QPainterPath path;
    for (const Placed& placed : glyphs) {
        if (!placed.glyph->path.isEmpty())
            path.addPath(placed.glyph->path.translated(placed.at));
    }
    return path;
}

namespace {
OutlineCache& ThreadCache()
{
    thread_local OutlineCache cache;
    return cache;
}
}  // namespace

std::shared_ptr<const LineOutline> CachedLineOutline(const LogFont& key, const LogFontFace& face, const QString& line)
{
    return ThreadCache().Line(key, face, line);
}

std::size_t OutlineCacheBytes() { return ThreadCache().Bytes(); }

}  // namespace TextEffects
