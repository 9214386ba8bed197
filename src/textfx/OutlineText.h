#pragma once
// The renderer that draws straight onto the graphics it is given: the one the text-art element
// uses for the canvas, picture export and printing alike.
//
// The shadow is drawn first, moved by the shadow offset, so it always lies beneath the text.
// With a background image the shadow is composed over it (see ComposeShadowOnBackground);
// without one the shadow is exactly what the shadow strategy paints.

#include "textfx/IOutlineText.h"
#include "textfx/ShadowStrategies.h"

namespace TextEffects {

class OutlineText : public OutlineTextBase {
public:
    // textStrategy comes first, from OutlineTextBase. The shadow fields are public: the
    // text-art element builds its diffused and extruded shadows by setting them itself.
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

    void CreateShadowBackground(ARGB color, int width, int height) override;
    void SetShadowBackground(std::unique_ptr<QImage> image) override;
    void ClearShadow() override;
    void SetShadowEnabled(bool enable) override { shadowEnabled = enable; }
    void SetShadow(ARGB color, int thickness, int offsetX, int offsetY) override;

protected:
    bool Draw(Graphics* g, const GlyphRequest& request) override;
    bool Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY, float* width,
                 float* height) override;
};

// The three shadow configurations a text-art element puts into its renderer, each after
// ClearShadow. color is the shadow colour S, thickness T, (dx, dy) the offset. Every shadow
// strategy fills with transparent black, so without a background image a shadow is its strokes
// alone: one stroke of width T (plain, SetShadow), strokes of widths 1 to T piling up into a soft
// edge (diffused), or a run of outlined copies (extruded).
void SetDiffusedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy);
void SetExtrudedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy);

}  // namespace TextEffects
