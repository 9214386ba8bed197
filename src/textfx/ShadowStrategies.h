#pragma once
// Shadows: a soft (diffused) shadow, an extruded one, and the composition of a shadow over an
// image of what lies beneath the text.

#include "textfx/ITextStrategy.h"

#include <QImage>

namespace TextEffects {

// Strokes of widths 1 to thickness in one colour, so a translucent colour piles up into a soft
// edge, under one fill, or thickness fills when not fillOnce. The strokes are soft
// (Graphics::StrokeSoftPath), so the edge is as smooth printed at 300 dpi as on the screen.
class DiffusedShadowStrategy : public DuplicableStrategy<DiffusedShadowStrategy, TextImplGetHeight> {
public:
    // thickness (2) comes from TextImplGetHeight
    GlyphFill fill;
    ARGB outlineColor = 0xFF000000;
    bool fillOnce = false;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
};

// A run of outlined copies from the origin it is given back towards the text, one step per
// pixel of the smaller offset, stopping one step short of the text.
class ExtrudeStrategy : public DuplicableStrategy<ExtrudeStrategy, TextStrategyBase> {
public:
    GlyphFill fill;
    ARGB outlineColor = 0xFF000000;
    int thickness = 2;
    int offsetX = 0;
    int offsetY = 0;

    bool Draw(Graphics* g, const GlyphRequest& request) override;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
    // The extrusion itself is not part of the measured size.
    int MeasureMargin() const override { return thickness; }
};

// Blends src over dst at alpha a with the integer formula the shadow tint is defined by:
// each colour channel (src * a + dst * (255 - a)) >> 8, result opaque.
std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src, int a);

struct ShadowComposition {
    ARGB shadowColor = 0xFF000000;
    bool diffusedShadow = false;
    int diffuseRepeat = 2;
    bool extrudedShadow = false;
};

// Draws the whole background onto target with the glyph area of the mask strategy tinted by
// the shadow colour and the shadow strategy's strokes around it (a null shadow strategy
// leaves the background bare there). moved is the caller's draw
// request with its origin already moved by the shadow offset. Returns false when nothing could
// be drawn.
bool ComposeShadowOnBackground(Graphics* target, const GlyphRequest& moved, ITextStrategy& maskStrategy,
                               ITextStrategy* shadowStrategy, const QImage& background,
                               const ShadowComposition& settings);

}  // namespace TextEffects
