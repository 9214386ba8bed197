#pragma once
// Turning text into glyph outlines, and the two ways of measuring an outline.
//
// Two sources feed the strategies. The font-family forms lay text out the way a string format
// does, in a box (or at a point, a box of size 0). The LOGFONT forms lay it out as the old
// device-context text calls do: at a point the point is the top-left of the first character
// cell, in a rectangle each line is centred horizontally and lines run from the top, broken only
// at line breaks in the text. Either way the result is closed figures of lines and cubic
// curves in page units of the target.

#include "platform/LogFont.h"

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace TextEffects {

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum StringAlignment {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

// How the font-family forms place text in their box.
struct StringFormat {
    StringAlignment alignment = StringAlignmentNear;      // horizontal
    StringAlignment lineAlignment = StringAlignmentNear;  // vertical
    bool noWrap = false;
};

// A font family by name. Like its namesake it can be invalid: a family that is neither
// installed nor one of the faces we substitute builds no path.
class FontFamily {
public:
    explicit FontFamily(const QString& name);
    const QString& GetFamilyName() const { return m_name; }
    bool IsAvailable() const { return m_available; }

private:
    QString m_name;
    bool m_available = false;
};

// The installed face that stands in for a face name designs may carry. Windows faces map to
// their metric-compatible Liberation faces. "Arial Rounded MT" has no rounded counterpart among
// the fonts we can rely on (only fonts-liberation2 is installed everywhere), so it maps to
// Liberation Sans: Arial Rounded is drawn on Arial's proportions, and our outline strokes use
// round joins, which gives the glyph corners a rounded look anyway.
QString ResolveFaceName(const QString& faceName);

// GDI path record type bytes.
constexpr std::uint8_t PT_CLOSEFIGURE = 0x01;
constexpr std::uint8_t PT_LINETO = 0x02;
constexpr std::uint8_t PT_BEZIERTO = 0x04;
constexpr std::uint8_t PT_MOVETO = 0x06;

// Appends a GDI-style point list (points with type bytes) to the path, figure by figure.
void AppendGdiPath(QPainterPath& path, const QPointF* points, const std::uint8_t* types, int count);
void AppendGdiPath(QPainterPath& path, const QPoint* points, const std::uint8_t* types, int count);

// The font-family forms. The point forms pass a box {x, y, 0, 0}. Fill mode alternate.
std::optional<QPainterPath> BuildFamilyPath(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                            const QRect& layout, const StringFormat* format);
// The LOGFONT forms. Fill mode winding.
std::optional<QPainterPath> BuildLogFontPathAtPoint(const LogFont* font, const QString& text, int x, int y);
std::optional<QPainterPath> BuildLogFontPathInRect(const LogFont* font, const QString& text, const QRect& layout);
// The control-point rectangle of the LOGFONT forms' path, as measuring needs it, taken from
// the outlines' remembered extents without building the path; nullopt where the forms above
// give no path.
std::optional<QRectF> LogFontBoundsAtPoint(const LogFont* font, const QString& text, int x, int y);
std::optional<QRectF> LogFontBoundsInRect(const LogFont* font, const QString& text, const QRect& layout);

// Everything needed to lay text out with a LOGFONT: the Qt font, and the scale from the Qt
// font's pixel size to the em size the LOGFONT asks for (Qt fonts take whole pixel sizes).
struct LogFontFace {
    QFont font;
    double scale = 1.0;
    double ascent = 0.0;      // after scaling
    double lineHeight = 0.0;  // ascent + descent, after scaling: the GDI cell height
};
std::optional<LogFontFace> ResolveLogFont(const LogFont& font);

struct PathExtent {
    float startX = 0;
    float startY = 0;
    float width = 0;
    float height = 0;
};

// Extent from the origin: how far the outline reaches right and down from the point it was
// laid out at (a part left of or above 0 widens it).
PathExtent PathExtentFromOrigin(const QRectF& controlPointRect, float originX, float originY);
// The outline's own extent, less the origin.
PathExtent PathMinMaxExtent(const QRectF& controlPointRect, float originX, float originY);

}  // namespace TextEffects
