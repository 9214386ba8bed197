#include "textfx/OutlineText.h"

#include "textfx/Graphics.h"
#include "textfx/PngOutlineText.h"
#include "textfx/TextStrategies.h"

namespace TextEffects {

void OutlineText::CreateShadowBackground(ARGB color, int width, int height)
{
    shadowBackground = MakeFilledImage(color, width, height);
}

void OutlineText::SetShadowBackground(std::unique_ptr<QImage> image) { shadowBackground = std::move(image); }

void OutlineText::ClearShadow()
{
    maskStrategy.reset();
    shadowStrategy.reset();
}

void OutlineText::SetShadow(ARGB color, int thickness, int offsetX, int offsetY)
{
    // A transparent fill: the strategy strokes the shadow's edge and leaves its interior alone.
    auto shadow = std::make_unique<TextOutlineStrategy>();
    shadow->textColor = 0x00000000;
    shadow->outlineColor = color;
    shadow->thickness = thickness;
    shadow->useTextColor = true;
    shadowStrategy = std::move(shadow);
    shadowColor = color;

    auto mask = std::make_unique<TextOutlineStrategy>();
    mask->textColor = 0xFFFFFFFF;
    mask->outlineColor = 0x00000000;
    mask->thickness = 0;
    maskStrategy = std::move(mask);

    shadowOffsetX = offsetX;
    shadowOffsetY = offsetY;
    diffusedShadow = false;
}

bool OutlineText::Draw(Graphics* g, const GlyphRequest& request)
{
    if (shadowEnabled) {
        // What the shadow manages does not decide the result: the text is drawn regardless.
        const GlyphRequest moved = request.MovedBy(shadowOffsetX, shadowOffsetY);
        if (shadowStrategy)
            DrawRequest(*shadowStrategy, g, moved);
        if (shadowBackground && maskStrategy) {
            ComposeShadowOnBackground(g, moved, *maskStrategy, shadowStrategy.get(), *shadowBackground,
                                      {shadowColor, diffusedShadow, diffuseRepeat, extrudedShadow});
        }
    }
    if (!textStrategy)
        return false;
    return DrawRequest(*textStrategy, g, request);
}

void SetDiffusedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy)
{
    auto shadow = std::make_unique<DiffusedShadowStrategy>();
    shadow->thickness = thickness;
    shadow->textColor = 0x00000000;
    shadow->outlineColor = color;
    shadow->fillOnce = true;
    auto mask = std::make_unique<DiffusedShadowStrategy>();
    mask->thickness = 0;
    mask->textColor = 0xFF80FFFF;
    mask->outlineColor = 0x00000000;
    mask->fillOnce = true;
    renderer.shadowStrategy = std::move(shadow);
    renderer.maskStrategy = std::move(mask);
    renderer.shadowColor = color;
    renderer.shadowOffsetX = dx;
    renderer.shadowOffsetY = dy;
    renderer.diffusedShadow = true;
    renderer.extrudedShadow = false;
    renderer.diffuseRepeat = thickness;
}

void SetExtrudedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy)
{
    auto shadow = std::make_unique<ExtrudeStrategy>();
    shadow->thickness = thickness;
    shadow->offsetX = dx;
    shadow->offsetY = dy;
    shadow->textColor = 0x00000000;
    shadow->outlineColor = color;
    auto mask = std::make_unique<ExtrudeStrategy>();
    mask->thickness = 0;
    mask->offsetX = dx;
    mask->offsetY = dy;
    mask->textColor = 0xFF80FFFF;
    mask->outlineColor = 0x00000000;
    renderer.shadowStrategy = std::move(shadow);
    renderer.maskStrategy = std::move(mask);
    renderer.shadowColor = color;
    renderer.shadowOffsetX = dx;
    renderer.shadowOffsetY = dy;
    renderer.extrudedShadow = true;
    renderer.diffusedShadow = false;
    renderer.diffuseRepeat = thickness;
}

bool OutlineText::Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY,
                          float* width, float* height)
{
    return MeasureWithShadow(textStrategy.get(), shadowStrategy.get(), shadowEnabled, shadowOffsetX, shadowOffsetY, g,
                             request, extent, startX, startY, width, height);
}

}  // namespace TextEffects
