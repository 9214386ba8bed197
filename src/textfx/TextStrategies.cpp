/*
 * Each effect paints one glyph path from back to front, strokes first and fill last, so that an
 * opaque fill hides the inner half of the strokes, and the result handed back is the fill's, or
 * plain true where nothing is filled.
 */
#include "textfx/TextStrategies.h"

#include "textfx/Graphics.h"

namespace TextEffects {

bool TextOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outlineColor, thickness);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

bool TextGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // With thickness 3 the widths 1, 2 and 3 reach 0.5, 1 and 1.5 pixels out: a point 0.4 out is
    // covered three times, one 1.2 out once. A thickness below 1 draws no glow.
    for (int w = 1; w <= thickness; ++w)
        StrokeRound(g, path, glowColor, w);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

bool TextDblOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // The wider stroke must come first, or it would cover the inner one. With 2 and 2, width 4
    // reaches 2 pixels out and width 2 then takes the nearer one.
    StrokeRound(g, path, outerColor, thickness1 + thickness2);
    StrokeRound(g, path, innerColor, thickness1);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

bool TextDblGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // Both ends count, so 2 and 2 give widths 2, 3 and 4; the outline goes over them afterwards.
    for (int w = thickness1; w <= thickness1 + thickness2; ++w)
        StrokeRound(g, path, glowColor, w);
    StrokeRound(g, path, outlineColor, thickness1);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

void TextGradOutlineStrategy::SetGradColors(ARGB color1, ARGB color2)
{
    // Narrower strokes lie on wider ones, which would show through a translucent colour and blur
    // the steps.
    gradColor1 = OpaqueArgb(color1);
    gradColor2 = OpaqueArgb(color2);
}

bool TextGradOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // Widest first, so each narrower stroke lies on top and the colours step inwards.
    for (int w = thickness; w >= 1; --w)
        StrokeRound(g, path, InterpolateColor(gradColor1, gradColor2, thickness, w), w);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

bool TextNoOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

bool TextOnlyOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // With no fill on top, the half of the stroke inside the glyph edge stays visible too.
    g->StrokePath(path, outlineColor, float(thickness), roundJoin);
    return true;
}

}  // namespace TextEffects
