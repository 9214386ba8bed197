#include "textfx/ITextStrategy.h"

#include "textfx/Graphics.h"

#include <algorithm>

namespace TextEffects {

GlyphRequest GlyphRequest::InRect(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                  QRect layout, const StringFormat* format)
{
    GlyphRequest r;
    r.form = FamilyInRect;
    r.family = family;
    r.fontStyle = fontStyle;
    r.fontSize = fontSize;
    r.format = format;
    r.text = &text;
    r.layout = layout;
    return r;
}

GlyphRequest GlyphRequest::AtPoint(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                   QPoint origin, const StringFormat* format)
{
    GlyphRequest r = InRect(family, fontStyle, fontSize, text, QRect(origin, QSize(0, 0)), format);
    r.form = FamilyAtPoint;
    return r;
}

GlyphRequest GlyphRequest::InRectLogFont(const LogFont* font, const QString& text, QRect layout)
{
    GlyphRequest r;
    r.form = LogFontInRect;
    r.logFont = font;
    r.text = &text;
    r.layout = layout;
    return r;
}

GlyphRequest GlyphRequest::AtPointLogFont(const LogFont* font, const QString& text, int x, int y)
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
    if (!text)
        return std::nullopt;
    switch (form) {
    case FamilyInRect: return BuildFamilyPath(family, fontStyle, fontSize, *text, layout, format);
    case FamilyAtPoint:
        return BuildFamilyPath(family, fontStyle, fontSize, *text, QRect(layout.topLeft(), QSize(0, 0)), format);
    case LogFontInRect: return BuildLogFontPathInRect(logFont, *text, layout);
    case LogFontAtPoint: return BuildLogFontPathAtPoint(logFont, *text, layout.x(), layout.y());
    }
    return std::nullopt;
}

std::optional<QRectF> GlyphRequest::Bounds() const
{
    if (!text)
        return std::nullopt;
    switch (form) {
    case LogFontInRect: return LogFontBoundsInRect(logFont, *text, layout);
    case LogFontAtPoint: return LogFontBoundsAtPoint(logFont, *text, layout.x(), layout.y());
    case FamilyInRect:
    case FamilyAtPoint: break;
    }
    const std::optional<QPainterPath> path = Build();
    if (!path)
        return std::nullopt;
    return path->controlPointRect();
}

bool DrawRequest(ITextStrategy& s, Graphics* g, const GlyphRequest& r)
{
    static const QString empty;
    const QString& text = r.text ? *r.text : empty;
    switch (r.form) {
    case GlyphRequest::FamilyInRect:
        return s.DrawInRect(g, r.family, r.fontStyle, r.fontSize, text, r.layout, r.format);
    case GlyphRequest::FamilyAtPoint:
        return s.DrawAtPoint(g, r.family, r.fontStyle, r.fontSize, text, r.layout.topLeft(), r.format);
    case GlyphRequest::LogFontInRect: return s.DrawInRectLogFont(g, r.logFont, text, r.layout);
    case GlyphRequest::LogFontAtPoint: return s.DrawAtPointLogFont(g, r.logFont, text, r.X(), r.Y());
    }
    return false;
}

bool MeasureRequest(ITextStrategy& s, Graphics* g, const GlyphRequest& r, bool extent, float* startX, float* startY,
                    float* width, float* height)
{
    static const QString empty;
    const QString& text = r.text ? *r.text : empty;
    switch (r.form) {
    case GlyphRequest::FamilyInRect:
        return !extent && s.MeasureInRect(g, r.family, r.fontStyle, r.fontSize, text, r.layout, r.format, startX,
                                          startY, width, height);
    case GlyphRequest::FamilyAtPoint:
        return !extent && s.MeasureAtPoint(g, r.family, r.fontStyle, r.fontSize, text, r.layout.topLeft(), r.format,
                                           startX, startY, width, height);
    case GlyphRequest::LogFontInRect:
        return extent ? s.MeasureExtentInRectLogFont(g, r.logFont, text, r.layout, startX, startY, width, height)
                      : s.MeasureInRectLogFont(g, r.logFont, text, r.layout, startX, startY, width, height);
    case GlyphRequest::LogFontAtPoint:
        return extent ? s.MeasureExtentAtPointLogFont(g, r.logFont, text, r.X(), r.Y(), startX, startY, width, height)
                      : s.MeasureAtPointLogFont(g, r.logFont, text, r.X(), r.Y(), startX, startY, width, height);
    }
    return false;
}

bool TextStrategyBase::DrawInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                  const QString& text, QRect layout, const StringFormat* format)
{
    return DrawGlyphs(g, GlyphRequest::InRect(family, fontStyle, fontSize, text, layout, format));
}

bool TextStrategyBase::DrawAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                   const QString& text, QPoint origin, const StringFormat* format)
{
    return DrawGlyphs(g, GlyphRequest::AtPoint(family, fontStyle, fontSize, text, origin, format));
}

bool TextStrategyBase::DrawInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout)
{
    return DrawGlyphs(g, GlyphRequest::InRectLogFont(font, text, layout));
}

bool TextStrategyBase::DrawAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y)
{
    return DrawGlyphs(g, GlyphRequest::AtPointLogFont(font, text, x, y));
}

bool TextStrategyBase::MeasureInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                     const QString& text, QRect layout, const StringFormat* format, float* startX,
                                     float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRect(family, fontStyle, fontSize, text, layout, format), false, startX, startY,
                   width, height);
}

bool TextStrategyBase::MeasureAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                      const QString& text, QPoint origin, const StringFormat* format, float* startX,
                                      float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPoint(family, fontStyle, fontSize, text, origin, format), false, startX, startY,
                   width, height);
}

bool TextStrategyBase::MeasureInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                            float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRectLogFont(font, text, layout), false, startX, startY, width, height);
}

bool TextStrategyBase::MeasureAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                             float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPointLogFont(font, text, x, y), false, startX, startY, width, height);
}

bool TextStrategyBase::MeasureExtentInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                                  float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRectLogFont(font, text, layout), true, startX, startY, width, height);
}

bool TextStrategyBase::MeasureExtentAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                                   float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPointLogFont(font, text, x, y), true, startX, startY, width, height);
}

bool TextStrategyBase::DrawGlyphs(Graphics* g, const GlyphRequest& request)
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

bool TextStrategyBase::Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY,
                               float* width, float* height) const
{
    if (!g || !width || !height)
        return false;
    const std::optional<QRectF> bounds = request.Bounds();
    if (!bounds)
        return false;
    *width = float(request.X());
    *height = float(request.Y());
    PathExtent e = extent ? PathMinMaxExtent(*bounds, *width, *height) : PathExtentFromOrigin(*bounds, *width, *height);

    const double fx = PageUnitFactor(g->GetPageUnit(), g->GetDpiX());
    const double fy = PageUnitFactor(g->GetPageUnit(), g->GetDpiY());
    if (fx <= 0.0 || fy <= 0.0)
        return false;
    e.startX = float(e.startX * fx);
    e.width = float(e.width * fx);
    e.startY = float(e.startY * fy);
    e.height = float(e.height * fy);
    if (startX)
        *startX = e.startX;
    if (startY)
        *startY = e.startY;
    // The margin is converted with the horizontal resolution in both directions.
    const float margin = float(MeasureMargin() * fx);
    *width = e.width + margin;
    *height = e.height + margin;
    return true;
}

ARGB InterpolateColor(ARGB color1, ARGB color2, int max, int w)
{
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

bool FillGlyphs(Graphics* g, const QPainterPath& path, bool useTextColor, ARGB textColor, const QBrush* brush)
{
    if (useTextColor)
        return g->FillPath(path, QBrush(ColorFromArgb(textColor)));
    if (!brush)
        return false;
    return g->FillPath(path, *brush);
}

}  // namespace TextEffects
