/*
 * Turns text requests into glyph paths, and draws or measures those paths for the strategies. The
 * factories copy their arguments into a GlyphRequest, whose form later tells Build and Bounds
 * which layout function to call. TextStrategyBase::Draw builds the path and leaves the painting to
 * the derived DrawPath, while Measure needs only the bounds and adds the derived margin. The fill,
 * colour and stroke helpers at the end serve the strategies' painting.
 */
#include "textfx/ITextStrategy.h"

#include "textfx/Graphics.h"

#include <algorithm>

namespace TextEffects {

// The pointers are read only during this call, so the caller's family and format need not outlive
// it. A null leaves the optional empty.
GlyphRequest GlyphRequest::InRect(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                  QRect layout, const StringFormat* format)
{
    GlyphRequest r;
    r.form = FamilyInRect;
    if (family)
        r.family = *family;
    r.fontStyle = fontStyle;
    r.fontSize = fontSize;
    if (format)
        r.format = *format;
    r.text = text;
    r.layout = layout;
    return r;
}

GlyphRequest GlyphRequest::AtPoint(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                   QPoint origin, const StringFormat* format)
{
    // The form has to be set after InRect, which marks the request as a rectangle. The 0 by 0
    // rectangle carries just the origin.
    GlyphRequest r = InRect(family, fontStyle, fontSize, text, QRect(origin, QSize(0, 0)), format);
    r.form = FamilyAtPoint;
    return r;
}

GlyphRequest GlyphRequest::InRectLogFont(const LogFont& font, const QString& text, QRect layout)
{
    GlyphRequest r;
    r.form = LogFontInRect;
    r.logFont = font;
    r.text = text;
    r.layout = layout;
    return r;
}

GlyphRequest GlyphRequest::AtPointLogFont(const LogFont& font, const QString& text, int x, int y)
{
    GlyphRequest r = InRectLogFont(font, text, QRect(x, y, 0, 0));
    r.form = LogFontAtPoint;
    return r;
}

GlyphRequest GlyphRequest::MovedBy(int dx, int dy) const
{
    GlyphRequest r = *this;
    r.layout.translate(dx, dy);
    return r;
}

std::optional<QPainterPath> GlyphRequest::Build() const
{
    // Turns the optionals back into pointers, with null for an empty one. They point into this
    // request, so they are good only while it lives.
    const FontFamily* familyOrNone = family ? &*family : nullptr;
    const StringFormat* formatOrNone = format ? &*format : nullptr;
    switch (form) {
    case FamilyInRect: return BuildFamilyPath(familyOrNone, fontStyle, fontSize, text, layout, formatOrNone);
    case FamilyAtPoint:
        return BuildFamilyPath(familyOrNone, fontStyle, fontSize, text, QRect(layout.topLeft(), QSize(0, 0)),
                               formatOrNone);
    case LogFontInRect: return BuildLogFontPathInRect(&logFont, text, layout);
    case LogFontAtPoint: return BuildLogFontPathAtPoint(&logFont, text, layout.x(), layout.y());
    }
    // Reached only if form holds a value outside the enum.
    return std::nullopt;
}

std::optional<QRectF> GlyphRequest::Bounds() const
{
    switch (form) {
    case LogFontInRect: return LogFontBoundsInRect(&logFont, text, layout);
    case LogFontAtPoint: return LogFontBoundsAtPoint(&logFont, text, layout.x(), layout.y());
    case FamilyInRect:
    case FamilyAtPoint: break;
    }
    // The family forms have no bounds function of their own here, so the path is built and
    // measured. The control-point rectangle is quicker to get than the exact one but can be
    // larger, since a curve may stay inside its control points.
    const std::optional<QPainterPath> path = Build();
    if (!path)
        return std::nullopt;
    return path->controlPointRect();
}

bool GlyphFill::Paint(Graphics* g, const QPainterPath& path) const
{
    if (const ARGB* color = std::get_if<ARGB>(&m_fill))
        return g->FillPath(path, QBrush(ColorFromArgb(*color)));
    return g->FillPath(path, std::get<QBrush>(m_fill));
}

// DrawPath sees only a real graphics and a path that was built. The flush follows even when
// DrawPath fails, since some strokes may already have been made.
bool TextStrategyBase::Draw(Graphics* g, const GlyphRequest& request)
{
    if (!g)
        return false;
    const std::optional<QPainterPath> path = request.Build();
    if (!path)
        return false;
    const bool result = DrawPath(g, *path);
    // A strategy's strokes are on the surface when it returns, whoever draws next.
    g->Flush();
    return result;
}

// The extent is taken in page units first and scaled to pixels afterwards. With a factor of 2 both
// ways, an outline 100 wide and a margin of 4 give 100 * 2 + 4 * 2 = 208.
std::optional<PathExtent> TextStrategyBase::Measure(Graphics* g, const GlyphRequest& request, MeasureRule rule) const
{
    if (!g)
        return std::nullopt;
    const std::optional<QRectF> bounds = request.Bounds();
    if (!bounds)
        return std::nullopt;
    const float originX = float(request.X());
    const float originY = float(request.Y());
    PathExtent e = rule == MeasureRule::MinMax ? PathMinMaxExtent(*bounds, originX, originY)
                                               : PathExtentFromOrigin(*bounds, originX, originY);

    const double fx = PageUnitFactor(g->GetPageUnit(), g->GetDpiX());
    const double fy = PageUnitFactor(g->GetPageUnit(), g->GetDpiY());
    // A factor of zero or less would collapse or mirror the measure, so it counts as a failure.
    if (fx <= 0.0 || fy <= 0.0)
        return std::nullopt;
    // The margin is converted with the horizontal resolution in both directions.
    const float margin = float(MeasureMargin() * fx);
    e.startX = float(e.startX * fx);
    e.width = float(e.width * fx) + margin;
    e.startY = float(e.startY * fy);
    e.height = float(e.height * fy) + margin;
    return e;
}

// Blends each colour channel by w / max in whole numbers. For a channel going from 200 to 100 with
// max 10, w = 5 gives 200 - (100 * 5) / 10 = 150.
ARGB InterpolateColor(ARGB color1, ARGB color2, int max, int w)
{
    // Tested before the w == 1 case, so a gradient with max 1 gives color2 for its single stroke.
    if (w == max)
        return color2;
    if (w == 0 || w == 1)
        return color1;
    // Nothing lies between the ends of an empty gradient; its one stroke is the outer colour.
    if (max <= 0)
        return color2;
    auto channel = [&](int shift) {
        const int a = int((color1 >> shift) & 0xFF);
        const int b = int((color2 >> shift) & 0xFF);
        int c = a;
        if (a > b)
            c = a - ((a - b) * w) / max;
        else if (a < b)
            c = a + ((b - a) * w) / max;
        // A width beyond max would run past either end of the channel.
        return ARGB(std::clamp(c, 0, 255)) << shift;
    };
    // Blended colours are opaque whatever alpha the ends have; the early returns above keep the
    // alpha of color1 or color2.
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

bool StrokeRound(Graphics* g, const QPainterPath& path, ARGB color, int width)
{
    return g->StrokePath(path, color, float(width), true);
}

bool StrokeSoft(Graphics* g, const QPainterPath& path, ARGB color, int width)
{
    return g->StrokeSoftPath(path, color, float(width));
}

}  // namespace TextEffects
