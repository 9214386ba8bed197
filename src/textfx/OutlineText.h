#pragma once
// The renderer: draws a string with one text effect and an optional shadow, straight onto the
// graphics it is given, and measures the room the result needs. The text-art element draws
// through it on the canvas, in picture export and in printing alike.
//
// The effect is a text strategy; the shadow one more, with a mask strategy for composing it over
// a background image. The shadow is drawn first, moved by the shadow offset, so it always lies
// beneath the text. With a background image the shadow is composed over it (see
// ComposeShadowOnBackground); without one the shadow is exactly what the shadow strategy paints.

#include "textfx/ShadowStrategies.h"

#include <QImage>

namespace TextEffects {

class OutlineText {
public:
    // The fields are public: the text-art element builds its diffused and extruded shadows by
    // setting them itself.
    std::unique_ptr<ITextStrategy> textStrategy;
    std::unique_ptr<ITextStrategy> shadowStrategy;
    std::unique_ptr<ITextStrategy> maskStrategy;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    ARGB shadowColor = 0xFF000000;
    std::unique_ptr<QImage> shadowBackground;
    bool shadowEnabled = false;
    bool diffusedShadow = false;
    int diffuseRepeat = 2;
    bool extrudedShadow = false;

    // The effect setters: each replaces the text strategy with a new one of its effect.
    void SetGlow(const GlyphFill& fill, ARGB glowColor, int thickness);
    void SetOutline(const GlyphFill& fill, ARGB outlineColor, int thickness);
    void SetDoubleOutline(const GlyphFill& fill, ARGB innerColor, ARGB outerColor, int thickness1, int thickness2);
    void SetDoubleGlow(const GlyphFill& fill, ARGB outlineColor, ARGB glowColor, int thickness1, int thickness2);
    void SetGradientOutline(const GlyphFill& fill, ARGB color1, ARGB color2, int thickness);
    void SetFillOnly(const GlyphFill& fill);
    void SetOutlineOnly(ARGB outlineColor, int thickness, bool roundJoin);
    void ClearTextEffect() { textStrategy.reset(); }

    // A width x height background of one colour; none when it cannot be allocated.
    void CreateShadowBackground(ARGB color, int width, int height);
    void SetShadowBackground(std::unique_ptr<QImage> image) { shadowBackground = std::move(image); }
    // Forgets the shadow and mask strategies; the offsets, colour and flags stay.
    void ClearShadow();
    void SetShadowEnabled(bool enable) { shadowEnabled = enable; }
    // A plain shadow: one stroke of the colour and thickness around the moved glyphs.
    void SetShadow(ARGB color, int thickness, int offsetX, int offsetY);

    // Draws the shadow, then the text; the result is the text strategy's alone, false without
    // one, whatever became of the shadow.
    bool Draw(Graphics* g, const GlyphRequest& request);
    // The larger of the text's and the enabled shadow's measure, the shadow measured at the
    // text's origin plus its offset in pixels; the start is always the text's. Nothing when
    // either measure fails.
    std::optional<PathExtent> Measure(Graphics* g, const GlyphRequest& request, MeasureRule rule) const;
};

// The three shadow configurations a text-art element puts into its renderer, each after
// ClearShadow. color is the shadow colour S, thickness T, (dx, dy) the offset. Every shadow
// strategy fills with transparent black, so without a background image a shadow is its strokes
// alone: one stroke of width T (plain, SetShadow), strokes of widths 1 to T piling up into a soft
// edge (diffused), or a run of outlined copies (extruded).
void SetDiffusedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy);
void SetExtrudedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy);

}  // namespace TextEffects
