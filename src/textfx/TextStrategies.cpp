/*
 * Draws each text effect by laying strokes along the glyph path and, except for the outline-only
 * effect, painting the fill over them. A stroke is centred on the outline, so an opaque fill hides
 * its inner half and a width of 4 shows 2 outside. Later strokes cover earlier ones, which is why
 * the wider of two outlines goes first.
 */
#include "textfx/TextStrategies.h"

#include "textfx/Graphics.h"

namespace TextEffects {

bool TextOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outlineColor, thickness);
    return fill.Paint(g, path);
}

bool TextGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    for (int w = 1; w <= thickness; ++w)
        StrokeRound(g, path, glowColor, w);
    return fill.Paint(g, path);
}

bool TextDblOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outerColor, thickness1 + thickness2);
    StrokeRound(g, path, innerColor, thickness1);
    return fill.Paint(g, path);
}

bool TextDblGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // With thicknesses 2 and 2 the glow is stroked 2, 3 and 4 wide; the outline, 2 wide, then
    // covers the innermost part.
    for (int w = thickness1; w <= thickness1 + thickness2; ++w)
        StrokeRound(g, path, glowColor, w);
    StrokeRound(g, path, outlineColor, thickness1);
    return fill.Paint(g, path);
}

void TextGradOutlineStrategy::SetGradColors(ARGB color1, ARGB color2)
{
    gradColor1 = OpaqueArgb(color1);
    gradColor2 = OpaqueArgb(color2);
}

bool TextGradOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // Widest first, so each narrower stroke lies on top and the colours step inwards.
    for (int w = thickness; w >= 1; --w)
        StrokeRound(g, path, InterpolateColor(gradColor1, gradColor2, thickness, w), w);
    return fill.Paint(g, path);
}

bool TextNoOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path) { return fill.Paint(g, path); }

bool TextOnlyOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    g->StrokePath(path, outlineColor, float(thickness), roundJoin);
    return true;
}

}  // namespace TextEffects
