/*
 * Turns text into painter paths or bounding rectangles, and replays GDI point lists into a path.
 * Text with a LogFont takes each line from the calling thread's outline cache, in the face's pixel
 * units, and scales and moves it into place; text with a font family is laid out and wrapped
 * afresh on each call. The LogFont functions come in pairs, one building the path and one
 * measuring it, that share font resolution and placement, so a change to one must be matched in
 * the other or measured and drawn text drift apart. Results that would draw nothing come back as
 * nullopt.
 */
#include "textfx/GlyphPath.h"

#include "textfx/GlyphOutlineCache.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace TextEffects {

namespace {

// Cell height GDI gives a LOGFONT of height 0: about twelve points on a 96 dpi screen.
constexpr double kDefaultEmPixels = 16.0;

// Appends to whatever the path already holds. `current` is where the next segment starts and
// `start` where its figure began, both in the list's own points, so a list that opens with a line
// starts at (0, 0) and not at the path's last position.
template <typename P>
void AppendGdiPathImpl(QPainterPath& path, const P* points, const std::uint8_t* types, int count)
{
    if (!points || !types || count <= 0)
        return;
    QPointF current(0, 0);
    QPointF start(0, 0);
    bool open = false;
    int figurePoints = 0;

    // A line or curve may follow a closed figure without a move. It then opens a new figure at
    // `current`, which closeFigure has put back to the start: after a figure begun at (5, 5) is
    // closed, a line to (9, 5) runs from (5, 5).
    auto ensureFigure = [&] {
        if (!open) {
            path.moveTo(current);
            start = current;
            open = true;
            figurePoints = 1;
        }
    };
    auto closeFigure = [&] {
        if (open) {
            path.closeSubpath();
            current = start;
            open = false;
            figurePoints = 0;
        }
    };

    int i = 0;
    while (i < count) {
        const std::uint8_t type = types[i];
        const QPointF p(points[i]);
        switch (type) {
        case PT_MOVETO:
            // A move closes the figure before it even if no point carried PT_CLOSEFIGURE. The last
            // figure of the list has no move after it and gets its closing line below the loop.
            if (open && i != 0)
                closeFigure();
            path.moveTo(p);
            current = start = p;
            open = true;
            figurePoints = 1;
            ++i;
            break;
        case PT_LINETO:
        case PT_LINETO | PT_CLOSEFIGURE:
            ensureFigure();
            path.lineTo(p);
            current = p;
            ++figurePoints;
            if (type & PT_CLOSEFIGURE)
                closeFigure();
            ++i;
            break;
        case PT_BEZIERTO:
        case PT_BEZIERTO | PT_CLOSEFIGURE: {
            // A curve uses entries i to i + 2, so this comes before any of them is read: with 6
            // points a curve at index 3 still fits, one at index 4 does not. It also comes before
            // ensureFigure, so a cut curve leaves no bare move behind.
            if (i + 2 >= count) {
                i = count;  // a curve cut short by the end of the list adds nothing
                break;
            }
            ensureFigure();
            const QPointF c2(points[i + 1]);
            const QPointF end(points[i + 2]);
            path.cubicTo(p, c2, end);
            current = end;
            figurePoints += 3;
            // GDI marks a closing curve on its last point; a list that marks the first one is
            // read the same way.
            if ((type & PT_CLOSEFIGURE) || (types[i + 2] & PT_CLOSEFIGURE))
                closeFigure();
            i += 3;
            break;
        }
        // An unknown type is skipped together with its point; the step forward is what lets the
        // loop end.
        default: ++i; break;
        }
    }
    // A fill closes an open figure by itself, but a stroke would lack this last edge.
    if (open && figurePoints > 1 && current != start)
        path.lineTo(start);
}

struct FontCacheEntry {
    // Looked up by comparing the whole key, so a face may depend on nothing but the LogFont.
    LogFont key;
    LogFontFace face;
    // Tells a filled slot from an untouched one, whose default key could equal a request.
    bool used = false;
};

// Common ground of both kinds of text: callers add size, weight and style, while hinting and
// kerning are settled here for both.
QFont BaseFont(const QString& face)
{
    QFont font(face);
    font.setFamilies({face});
    // Outlines are scaled freely (the canvas zooms, cards are printed); hinting would snap
    // them to one pixel grid and make them lumpy at other sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The device-context text calls place glyphs by advance width alone.
    font.setKerning(false);
    return font;
}

// Glyphs without outlines (spaces) can leave a bare move in the path. It draws nothing but
// would count as a point when measuring, so a path is rebuilt without such moves.
QPainterPath WithoutLoneMoves(const QPainterPath& path)
{
    // This pass only looks, so a path without lone moves is returned as it is and not rebuilt.
    const int n = path.elementCount();
    bool lone = false;
    for (int i = 0; i < n && !lone; ++i)
        lone = path.elementAt(i).isMoveTo() && (i + 1 == n || path.elementAt(i + 1).isMoveTo());
    if (!lone)
        return path;
    QPainterPath clean;
    // A new path starts out odd-even. Without this a winding path would lose its rule in the
    // rebuild, and overlapping glyphs could show holes.
    clean.setFillRule(path.fillRule());
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i + 1 < n && !path.elementAt(i + 1).isMoveTo())
                clean.moveTo(e);
            break;
        case QPainterPath::LineToElement: clean.lineTo(e); break;
        // Qt stores a curve as three elements, this one with the first control point and two data
        // elements with the second control point and the end, hence the jump of two.
        case QPainterPath::CurveToElement:
            clean.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    return clean;
}

// An empty QPainterPath still reports one move once anything touched it (even its fill rule).
bool HasOutline(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!path.elementAt(i).isMoveTo())
            return true;
    }
    return false;
}

// The last step of the path builders, so that callers get either a path that draws something or
// nullopt.
std::optional<QPainterPath> NonEmpty(const QPainterPath& path)
{
    if (!HasOutline(path))
        return std::nullopt;
    return WithoutLoneMoves(path);
}

QStringList SplitLines(const QString& text)
{
    // The pair must stand first, or "\r\n" would count as two breaks. Empty lines are kept, as
    // ForEachLineInRect needs them to count rows.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

}  // namespace

// Availability is settled once, for the face the name resolves to, while the name is kept as it
// was given.
FontFamily::FontFamily(const QString& name) : m_name(name)
{
    const QString face = ResolveFaceName(name);
    m_available = !face.isEmpty() && QFontDatabase::hasFamily(face);
}

// An installed family wins over the table: "helvetica" becomes Liberation Sans only where
// Helvetica is missing. The result need not be installed, neither a substitute nor an unknown
// name, which comes back trimmed; callers that care must check.
QString ResolveFaceName(const QString& faceName)
{
    struct Substitute {
        const char* from;
        const char* to;
    };
    static constexpr std::array<Substitute, 7> table{{
        {"Arial", "Liberation Sans"},
        {"Arial Rounded MT", "Liberation Sans"},
        {"Arial Rounded MT Bold", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"", "Liberation Sans"},
    }};
    QString trimmed = faceName.trimmed();
    if (!trimmed.isEmpty() && QFontDatabase::hasFamily(trimmed))
        return trimmed;
    for (const Substitute& s : table) {
        if (trimmed.compare(QLatin1String(s.from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.to);
    }
    return trimmed;
}

void AppendGdiPath(QPainterPath& path, const QPointF* points, const std::uint8_t* types, int count)
{
    AppendGdiPathImpl(path, points, types, count);
}

void AppendGdiPath(QPainterPath& path, const QPoint* points, const std::uint8_t* types, int count)
{
    AppendGdiPathImpl(path, points, types, count);
}

// The face pairs a font of whole pixel size with the scale that makes up the difference to the
// exact em; its ascent and line height already include that scale. Failures are not cached.
std::optional<LogFontFace> ResolveLogFont(const LogFont& lf)
{
    // Every paint asks for the same few fonts several times (measure, shadow, text); font
    // matching is the slow part of laying text out, so the last few are remembered.
    thread_local std::array<FontCacheEntry, 8> cache;
    thread_local std::size_t nextSlot = 0;
    for (const FontCacheEntry& e : cache) {
        if (e.used && e.key == lf)
            return e.face;
    }

    LogFontFace face;
    QFont font = BaseFont(ResolveFaceName(lf.lfFaceName));
    // Both sides count weight from 1 to 1000 with 700 as bold, so the value passes unconverted.
    // Zero or less leaves the font's default.
    if (lf.lfWeight > 0)
        font.setWeight(QFont::Weight(std::clamp(int(lf.lfWeight), 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);

    double em = kDefaultEmPixels;
    if (lf.lfHeight < 0) {
        // A negative height is the em size itself, -24 giving 24. It becomes a double before the
        // sign changes, since the lowest integer has no positive counterpart.
        em = -double(lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // A positive height is the whole character cell, ascent plus descent.
        QFont probe = font;
        // Ascent and descent grow with the size, so one large probe gives their ratio to the em.
        // If the cell measures 1250 here, a height of 41 gives an em of 32.8.
        probe.setPixelSize(1000);
        const QFontMetricsF pm(probe);
        const double cell = pm.ascent() + pm.descent();
        if (cell <= 0)
            return std::nullopt;
        em = double(lf.lfHeight) * 1000.0 / cell;
    }
    // Written as a negation so that NaN is refused too.
    if (!(em > 0.0) || em > 100000.0)
        return std::nullopt;
    // Qt takes whole pixel sizes only. An em of 32.8 becomes 33 pixels with a scale of about
    // 0.994; an em of 0.3 would round to an invalid 0 and is held at 1, with a scale of 0.3.
    const int pixels = std::max(1, int(std::lround(em)));
    font.setPixelSize(pixels);
    face.scale = em / pixels;

    // The average width can be measured only once the pixel size is set. Where it is 10 and 12 is
    // asked for, the stretch is 120 percent; a width of 0 keeps the natural shape.
    if (lf.lfWidth > 0) {
        const QFontMetricsF wm(font);
        const double natural = wm.averageCharWidth() * face.scale;
        if (natural > 0)
            font.setStretch(int(std::lround(std::clamp(100.0 * lf.lfWidth / natural, 1.0, 4000.0))));
    }

    // Measured anew because the stretch has changed the font. The line height leaves out the
    // leading, unlike the line spacing in BuildFamilyPath.
    const QFontMetricsF fm(font);
    face.font = font;
    face.ascent = fm.ascent() * face.scale;
    face.lineHeight = (fm.ascent() + fm.descent()) * face.scale;

    // Slots are overwritten in turn, whatever was used last: the ninth different font replaces the
    // first.
    cache[nextSlot] = FontCacheEntry{lf, face, true};
    nextSlot = (nextSlot + 1) % cache.size();
    return face;
}

// The text layout only decides where lines break and how wide they are; the outlines come from
// addText, line by line. Lines beyond the rectangle's height are still drawn.
std::optional<QPainterPath> BuildFamilyPath(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                            const QRect& layout, const StringFormat* format)
{
    if (!family || !family->IsAvailable() || fontSize <= 0 || text.isEmpty())
        return std::nullopt;

    QFont font = BaseFont(ResolveFaceName(family->GetFamilyName()));
    font.setPixelSize(fontSize);
    font.setBold(fontStyle & FontStyleBold);
    font.setItalic(fontStyle & FontStyleItalic);
    font.setUnderline(fontStyle & FontStyleUnderline);
    font.setStrikeOut(fontStyle & FontStyleStrikeout);
    const StringFormat fmt = format ? *format : StringFormat{};
    const QFontMetricsF fm(font);

    QString laidOut = text;
    // QTextLayout breaks at line separators, not at newlines. The pair goes first so that it makes
    // one break, and since it shrinks to one character, line positions below index `laidOut`, not
    // `text`.
    laidOut.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laidOut.replace(QLatin1Char('\r'), QChar::LineSeparator);

    // A rectangle without width sets no limit instead of breaking after each character.
    const bool wrap = layout.width() > 0 && !fmt.noWrap;
    QTextLayout textLayout(laidOut, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    textLayout.setTextOption(option);

    struct Line {
        int start;
        int length;
        double width;
    };
    std::vector<Line> lines;
    textLayout.beginLayout();
    for (;;) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrap ? layout.width() : 1e7);
        lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    textLayout.endLayout();

    // The offset goes negative when the text is larger than the box: 140 in a box of 100 gives -20
    // centred and -40 at the far side. In a box of 0, centring puts the text's middle on the edge.
    auto place = [](StringAlignment a, double box, double extent) {
        switch (a) {
        case StringAlignmentCenter: return (box - extent) / 2.0;
        case StringAlignmentFar: return box - extent;
        case StringAlignmentNear: break;
        }
        return 0.0;
    };

    const double lineSpacing = fm.lineSpacing();
    const double totalHeight = lineSpacing * double(lines.size());
    const double top = layout.y() + place(fmt.lineAlignment, layout.height(), totalHeight);

    QPainterPath path;
    // Under odd-even, areas where two outlines overlap stay empty; the LogFont builders use
    // winding instead.
    path.setFillRule(Qt::OddEvenFill);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString lineText = laidOut.mid(lines[i].start, lines[i].length);
        // The separator that ended a line can be part of its text and must not reach addText.
        lineText.remove(QChar::LineSeparator);
        const double x = layout.x() + place(fmt.alignment, layout.width(), lines[i].width);
        // addText wants the baseline, so the ascent is added to the line's top.
        path.addText(QPointF(x, top + double(i) * lineSpacing + fm.ascent()), font, lineText);
    }
    return NonEmpty(path);
}

namespace {

// Takes a point in the face's pixel units, measured from the cell's top-left, to its place: with
// scale 0.5 and x 100, a point at 30 lands at 115.
QTransform PlaceAt(const LogFontFace& face, double x, double y)
{
    return QTransform(face.scale, 0, 0, face.scale, x, y);
}

// Calls visit(line, place) for each line of the LOGFONT rectangle form that has text, with the
// transform that puts it in its place; false when the font cannot be had.
template <class Visit>
bool ForEachLineInRect(const LogFont& font, const QString& text, const QRect& layout, Visit visit)
{
    const std::optional<LogFontFace> face = ResolveLogFont(font);
    if (!face)
        return false;
    const QFontMetricsF fm(face->font);
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A blank line is not visited but keeps its row, because y follows the index: in "a\n\nb"
        // the b sits two line heights down.
        if (line.isEmpty())
            continue;
        // Each line is centred by its advance width, not its ink, and one wider than the rectangle
        // sticks out equally on both sides. Rows start at the top; the rectangle's height plays no
        // part.
        const double width = fm.horizontalAdvance(line) * face->scale;
        const double x = layout.x() + (double(layout.width()) - width) / 2.0;
        const double y = layout.y() + double(i) * face->lineHeight;
        // The temporary pointer keeps the outline alive only until visit returns, so a visitor
        // must not hold on to the reference.
        visit(*CachedLineOutline(font, *face, line), PlaceAt(*face, x, y));
    }
    return true;
}

// The control-point rectangle of a path made of outlines placed so, without making it.
void AddPlaced(PointExtent& extent, const LineOutline& line, const QTransform& place)
{
    // The corners of an empty extent are infinite; added as points they would stretch the result
    // to infinity.
    if (line.extent.IsEmpty())
        return;
    // The transform only scales up and moves, so the corners stay the corners.
    extent.Add(place.map(QPointF(line.extent.minX, line.extent.minY)));
    extent.Add(place.map(QPointF(line.extent.maxX, line.extent.maxY)));
}

std::optional<QRectF> RectOf(const PointExtent& extent)
{
    if (extent.IsEmpty())
        return std::nullopt;
    return extent.Rect();
}

}  // namespace

// Here (x, y) is the top-left of the first cell, not the baseline, and the text goes to the cache
// as one line, without splitting at breaks.
std::optional<QPainterPath> BuildLogFontPathAtPoint(const LogFont* font, const QString& text, int x, int y)
{
    if (!font || text.isEmpty())
        return std::nullopt;
    const std::optional<LogFontFace> face = ResolveLogFont(*font);
    if (!face)
        return std::nullopt;
    QPainterPath path = PlaceAt(*face, x, y).map(CachedLineOutline(*font, *face, text)->Path());
    // Set on the finished path, because the line's own path arrives odd-even.
    path.setFillRule(Qt::WindingFill);
    return NonEmpty(path);
}

std::optional<QPainterPath> BuildLogFontPathInRect(const LogFont* font, const QString& text, const QRect& layout)
{
    if (!font || text.isEmpty())
        return std::nullopt;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const bool resolved = ForEachLineInRect(*font, text, layout, [&](const LineOutline& line, const QTransform& place) {
        path.addPath(place.map(line.Path()));
    });
    if (!resolved)
        return std::nullopt;
    path.setFillRule(Qt::WindingFill);
    return NonEmpty(path);
}

// Measures from cached extents without building a path. Control points count, so the rectangle can
// be larger than the ink of a curve.
std::optional<QRectF> LogFontBoundsAtPoint(const LogFont* font, const QString& text, int x, int y)
{
    if (!font || text.isEmpty())
        return std::nullopt;
    const std::optional<LogFontFace> face = ResolveLogFont(*font);
    if (!face)
        return std::nullopt;
    PointExtent extent;
    AddPlaced(extent, *CachedLineOutline(*font, *face, text), PlaceAt(*face, x, y));
    return RectOf(extent);
}

std::optional<QRectF> LogFontBoundsInRect(const LogFont* font, const QString& text, const QRect& layout)
{
    if (!font || text.isEmpty())
        return std::nullopt;
    PointExtent extent;
    // The result can be ignored: an unresolved font leaves the extent empty, which gives nullopt
    // below.
    ForEachLineInRect(*font, text, layout,
                      [&](const LineOutline& line, const QTransform& place) { AddPlaced(extent, line, place); });
    return RectOf(extent);
}

// Reaches from zero to the far edge, lengthened by whatever lies on the negative side. With origin
// 0, edges 5 and 20 give a width of 20, and edges -3 and 20 give 23.
PathExtent PathExtentFromOrigin(const QRectF& r, float originX, float originY)
{
    const float minX = float(r.left()), maxX = float(r.right());
    const float minY = float(r.top()), maxY = float(r.bottom());
    PathExtent e;
    e.startX = minX;
    e.startY = minY;
    e.width = maxX + (minX < 0 ? -minX : 0) - originX;
    e.height = maxY + (minY < 0 ? -minY : 0) - originY;
    return e;
}

// Takes the rectangle's own size, less the origin: edges 5 and 20 give 15 with origin 0, where
// PathExtentFromOrigin gives 20.
PathExtent PathMinMaxExtent(const QRectF& r, float originX, float originY)
{
    PathExtent e;
    e.startX = float(r.left());
    e.startY = float(r.top());
    e.width = float(r.right() - r.left()) - originX;
    e.height = float(r.bottom() - r.top()) - originY;
    return e;
}

}  // namespace TextEffects
