/*
 * Sets up the text and shadow strategies of an OutlineText, then draws and measures with them.
 * Each effect setter fills in a new strategy and puts it in textStrategy, replacing the last one.
 * The shadow setters store a shadow strategy and a mask strategy together with the offset and
 * flags that Draw passes on. Draw paints the shadow first, then its composition with the
 * background image, and the text on top. Measure combines the sizes of text and shadow but keeps
 * the start of the text.
 */
#include "textfx/OutlineText.h"

#include "textfx/Graphics.h"
#include "textfx/TextStrategies.h"

namespace TextEffects {

// The strategy is filled in before it is moved into textStrategy, so the old effect stays until
// the new one is complete. The fill is copied, so the caller keeps its own. The other effect
// setters work the same way.
void OutlineText::SetGlow(const GlyphFill& fill, ARGB glowColor, int thickness)
{
    auto s = std::make_unique<TextGlowStrategy>();
    s->fill = fill;
    s->thickness = thickness;
    s->glowColor = glowColor;
    textStrategy = std::move(s);
}

void OutlineText::SetOutline(const GlyphFill& fill, ARGB outlineColor, int thickness)
{
    auto s = std::make_unique<TextOutlineStrategy>();
    s->fill = fill;
    s->outlineColor = outlineColor;
    s->thickness = thickness;
    textStrategy = std::move(s);
}

void OutlineText::SetDoubleOutline(const GlyphFill& fill, ARGB innerColor, ARGB outerColor, int thickness1,
                                   int thickness2)
{
    auto s = std::make_unique<TextDblOutlineStrategy>();
    s->fill = fill;
    s->innerColor = innerColor;
    s->outerColor = outerColor;
    s->thickness1 = thickness1;
    s->thickness2 = thickness2;
    textStrategy = std::move(s);
}

void OutlineText::SetDoubleGlow(const GlyphFill& fill, ARGB outlineColor, ARGB glowColor, int thickness1,
                                int thickness2)
{
    auto s = std::make_unique<TextDblGlowStrategy>();
    s->fill = fill;
    s->outlineColor = outlineColor;
    s->glowColor = glowColor;
    s->thickness1 = thickness1;
    s->thickness2 = thickness2;
    textStrategy = std::move(s);
}

void OutlineText::SetGradientOutline(const GlyphFill& fill, ARGB color1, ARGB color2, int thickness)
{
    auto s = std::make_unique<TextGradOutlineStrategy>();
    s->fill = fill;
    s->SetGradColors(color1, color2);
    s->thickness = thickness;
    textStrategy = std::move(s);
}

void OutlineText::SetFillOnly(const GlyphFill& fill)
{
    auto s = std::make_unique<TextNoOutlineStrategy>();
    s->fill = fill;
    textStrategy = std::move(s);
}

// No fill is passed, so the strategy's fill, if it has one, keeps its default.
void OutlineText::SetOutlineOnly(ARGB outlineColor, int thickness, bool roundJoin)
{
    auto s = std::make_unique<TextOnlyOutlineStrategy>();
    s->outlineColor = outlineColor;
    s->thickness = thickness;
    s->roundJoin = roundJoin;
    textStrategy = std::move(s);
}

void OutlineText::CreateShadowBackground(ARGB color, int width, int height)
{
    // The old image goes first, so a bad size or a failed allocation leaves no background rather
    // than the previous one.
    shadowBackground.reset();
    if (width <= 0 || height <= 0)
        return;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32);
    if (image->isNull())
        return;
    // A new QImage holds uninitialised pixels, so it has to be filled before use. The value is
    // stored as it is, alpha included.
    image->fill(color);
    shadowBackground = std::move(image);
}

// The background image, offsets and flags stay. Without a mask Draw no longer composes the
// background, but a later shadow setter puts it back in use.
void OutlineText::ClearShadow()
{
    maskStrategy.reset();
    shadowStrategy.reset();
}

void OutlineText::SetShadow(ARGB color, int thickness, int offsetX, int offsetY)
{
    // A transparent fill: the strategy strokes the shadow's edge and leaves its interior alone.
    auto shadow = std::make_unique<TextOutlineStrategy>();
    shadow->fill = 0x00000000;
    shadow->outlineColor = color;
    shadow->thickness = thickness;
    shadowStrategy = std::move(shadow);
    shadowColor = color;

    // The mask has an opaque fill and no visible edge, the reverse of the shadow strategy, so it
    // marks the glyphs' interior.
    auto mask = std::make_unique<TextOutlineStrategy>();
    mask->fill = 0xFFFFFFFF;
    mask->outlineColor = 0x00000000;
    mask->thickness = 0;
    maskStrategy = std::move(mask);

    shadowOffsetX = offsetX;
    shadowOffsetY = offsetY;
    diffusedShadow = false;
}

// The order matters: the text is painted last so that it covers the shadow. Only the shadow uses
// the moved request; the text keeps the original one.
bool OutlineText::Draw(Graphics* g, const GlyphRequest& request)
{
    if (shadowEnabled) {
        // What the shadow manages does not decide the result: the text is drawn regardless.
        const GlyphRequest moved = request.MovedBy(shadowOffsetX, shadowOffsetY);
        if (shadowStrategy)
            shadowStrategy->Draw(g, moved);
        // Composing needs both the image and the mask. The shadow strategy may be null here, which
        // is why it is passed as a pointer and the other two as references.
        if (shadowBackground && maskStrategy) {
            ComposeShadowOnBackground(g, moved, *maskStrategy, shadowStrategy.get(), *shadowBackground,
                                      {shadowColor, diffusedShadow, diffuseRepeat, extrudedShadow});
        }
    }
    // Without an effect the result is false, even if a shadow has just been drawn.
    if (!textStrategy)
        return false;
    return textStrategy->Draw(g, request);
}

// A failed measure of either part fails the whole, but a part that is not set is simply left out.
std::optional<PathExtent> OutlineText::Measure(Graphics* g, const GlyphRequest& request, MeasureRule rule) const
{
    PathExtent text;
    if (textStrategy) {
        const std::optional<PathExtent> measured = textStrategy->Measure(g, request, rule);
        if (!measured)
            return std::nullopt;
        text = *measured;
    }

    float shadowWidth = 0, shadowHeight = 0;
    if (shadowEnabled && shadowStrategy) {
        // Measured at the text's own origin; the start always describes the text.
        const std::optional<PathExtent> shadow = shadowStrategy->Measure(g, request, rule);
        if (!shadow)
            return std::nullopt;
        shadowWidth = shadow->width;
        shadowHeight = shadow->height;
        // g is used without a null test because a strategy's Measure gives nothing for a missing
        // graphics, and that case has returned above.
        switch (g->GetPageUnit()) {
        case UnitDisplay:
        case UnitPixel:
            shadowWidth += float(shadowOffsetX);
            shadowHeight += float(shadowOffsetY);
            break;
        case UnitPoint:
        case UnitInch:
        case UnitDocument:
        case UnitMillimeter:
            // The strategy has already scaled its own size to pixels, so the offset has to be
            // scaled too before it is added, each direction with its own resolution.
            shadowWidth += float(shadowOffsetX * PageUnitFactor(g->GetPageUnit(), g->GetDpiX()));
            shadowHeight += float(shadowOffsetY * PageUnitFactor(g->GetPageUnit(), g->GetDpiY()));
            break;
        case UnitWorld: break;
        }
    }

    // Width and height are replaced together, and only when the shadow is at least as large both
    // ways. Text of 100 by 40 with a shadow of 98 by 38 and offsets of 4 compares against 102 by
    // 42, so the result is 102 by 42.
    if (text.width <= shadowWidth && text.height <= shadowHeight) {
        text.width = shadowWidth;
        text.height = shadowHeight;
    }
    return text;
}

// Replaces the whole shadow setup of the renderer but not its background image or shadowEnabled,
// so the shadow shows only if that flag is set.
void SetDiffusedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy)
{
    auto shadow = std::make_unique<DiffusedShadowStrategy>();
    shadow->thickness = thickness;
    shadow->fill = 0x00000000;
    shadow->outlineColor = color;
    shadow->fillOnce = true;
    // The mask differs from the shadow in having no thickness, an opaque fill and a transparent
    // edge.
    auto mask = std::make_unique<DiffusedShadowStrategy>();
    mask->thickness = 0;
    mask->fill = 0xFF80FFFF;
    mask->outlineColor = 0x00000000;
    mask->fillOnce = true;
    renderer.shadowStrategy = std::move(shadow);
    renderer.maskStrategy = std::move(mask);
    renderer.shadowColor = color;
    renderer.shadowOffsetX = dx;
    renderer.shadowOffsetY = dy;
    // The two kinds exclude each other, so both flags are written each time; otherwise one left
    // over from an earlier SetExtrudedShadow would reach the composition too.
    renderer.diffusedShadow = true;
    renderer.extrudedShadow = false;
    // The thickness is kept on the renderer as well, because Draw passes it to the composition
    // separately from the strategies.
    renderer.diffuseRepeat = thickness;
}

// Works like SetDiffusedShadow, except that the strategies need the offset too. It is stored in
// three places, so call this again to change it: setting the renderer's fields alone would leave
// both strategies with the old offset.
void SetExtrudedShadow(OutlineText& renderer, ARGB color, int thickness, int dx, int dy)
{
    auto shadow = std::make_unique<ExtrudeStrategy>();
    shadow->thickness = thickness;
    shadow->offsetX = dx;
    shadow->offsetY = dy;
    shadow->fill = 0x00000000;
    shadow->outlineColor = color;
    auto mask = std::make_unique<ExtrudeStrategy>();
    mask->thickness = 0;
    mask->offsetX = dx;
    mask->offsetY = dy;
    mask->fill = 0xFF80FFFF;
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

}  // namespace TextEffects
