#include "textfx/TextStrategies.h"

#include "textfx/Graphics.h"

namespace TextEffects {

std::unique_ptr<ITextStrategy> TextOutlineStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextOutlineStrategy>();
    copy->thickness = thickness;
    copy->textColor = textColor;
    copy->outlineColor = outlineColor;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outlineColor, thickness);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

std::unique_ptr<ITextStrategy> TextGlowStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextGlowStrategy>();
    copy->thickness = thickness;
    copy->textColor = textColor;
    copy->glowColor = glowColor;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    for (int w = 1; w <= thickness; ++w)
        StrokeRound(g, path, glowColor, w);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

std::unique_ptr<ITextStrategy> TextDblOutlineStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextDblOutlineStrategy>();
    copy->textColor = textColor;
    copy->innerColor = innerColor;
    copy->outerColor = outerColor;
    copy->thickness1 = thickness1;
    copy->thickness2 = thickness2;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextDblOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outerColor, thickness1 + thickness2);
    StrokeRound(g, path, innerColor, thickness1);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

std::unique_ptr<ITextStrategy> TextDblGlowStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextDblGlowStrategy>();
    copy->textColor = textColor;
    copy->outlineColor = outlineColor;
    copy->glowColor = glowColor;
    copy->thickness1 = thickness1;
    copy->thickness2 = thickness2;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextDblGlowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    for (int w = thickness1; w <= thickness1 + thickness2; ++w)
        StrokeRound(g, path, glowColor, w);
    StrokeRound(g, path, outlineColor, thickness1);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

void TextGradOutlineStrategy::SetGradColors(ARGB color1, ARGB color2)
{
    gradColor1 = OpaqueArgb(color1);
    gradColor2 = OpaqueArgb(color2);
}

std::unique_ptr<ITextStrategy> TextGradOutlineStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextGradOutlineStrategy>();
    copy->thickness = thickness;
    copy->textColor = textColor;
    copy->gradColor1 = gradColor1;
    copy->gradColor2 = gradColor2;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextGradOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // Widest first, so each narrower stroke lies on top and the colours step inwards.
    for (int w = thickness; w >= 1; --w)
        StrokeRound(g, path, InterpolateColor(gradColor1, gradColor2, thickness, w), w);
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

std::unique_ptr<ITextStrategy> TextNoOutlineStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextNoOutlineStrategy>();
    copy->textColor = textColor;
    copy->brush = CloneBrush(brush);
    copy->useTextColor = useTextColor;
    return copy;
}

bool TextNoOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    return FillGlyphs(g, path, useTextColor, textColor, brush.get());
}

std::unique_ptr<ITextStrategy> TextOnlyOutlineStrategy::Duplicate() const
{
    auto copy = std::make_unique<TextOnlyOutlineStrategy>();
    copy->thickness = thickness;
    copy->outlineColor = outlineColor;
    copy->roundJoin = roundJoin;
    return copy;
}

bool TextOnlyOutlineStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    g->StrokePath(path, outlineColor, float(thickness), roundJoin);
    return true;
}

}  // namespace TextEffects
