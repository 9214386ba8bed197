#pragma once
// Glyph outlines remembered per font, and lines of text put together from them.
//
// Turning a glyph into an outline runs the font's instructions every time, and opening a design
// measures the text of every text-art element; the elements of a design share a few fonts and
// fewer glyphs. So a glyph becomes an outline once per font, and a line is its shaped glyphs at
// their pen positions. Lines are remembered as well, since the canvas measures and paints the
// same text over and over.
//
// The outlines are Qt's own for the text, glyph for glyph; only where a glyph's curves are
// converted, a point can differ from the one Qt builds for the whole line in the last bit of its
// double. Text that Qt lays out in ways the glyph runs do not show (right-to-left, tabs, line
// breaks, underline and strike-out, glyphs from fallback fonts) is kept as Qt's outline of the
// whole line.
//
// Each thread has its own cache, so a renderer in a worker thread needs no lock. A cache holds
// at most a fixed amount of outlines and lines, and forgets the fonts used longest ago first:
// a damaged design with thousands of fonts and sizes cannot make it grow without bound.

#include "platform/LogFont.h"
#include "textfx/GlyphPath.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <limits>
#include <memory>
#include <vector>

namespace TextEffects {

// The smallest rectangle around some points, kept as its corners: a path's control-point
// rectangle is taken from the same four numbers.
struct PointExtent {
    qreal minX = std::numeric_limits<qreal>::infinity();
    qreal minY = std::numeric_limits<qreal>::infinity();
    qreal maxX = -std::numeric_limits<qreal>::infinity();
    qreal maxY = -std::numeric_limits<qreal>::infinity();

    bool IsEmpty() const { return minX > maxX; }
    void Add(QPointF p);
    // Adds another extent moved by `at`: moving the corners moves every point inside alike.
    void Add(const PointExtent& other, QPointF at);
    QRectF Rect() const { return {minX, minY, maxX - minX, maxY - minY}; }
};

// The extent of a path's points, less the moves that start no figure: they draw nothing.
PointExtent DrawnExtent(const QPainterPath& path);

struct GlyphOutline {
    QPainterPath path;
    PointExtent extent;
};

// One line of text as outlines: glyphs at their pen positions.
struct LineOutline {
    struct Placed {
        std::shared_ptr<const GlyphOutline> glyph;
        QPointF at;
    };
    std::vector<Placed> glyphs;
    PointExtent extent;

    QPainterPath Path() const;
};

// The line in the face's own pixel units, its first cell's top-left at the origin.
std::shared_ptr<const LineOutline> CachedLineOutline(const LogFont& key, const LogFontFace& face, const QString& line);

// The most a thread's cache holds, in bytes of outline points and placed glyphs, and what the
// calling thread's holds now.
constexpr std::size_t kOutlineCacheBytes = std::size_t(16) << 20;
std::size_t OutlineCacheBytes();

}  // namespace TextEffects
