/*
 * Paints a text effect into a target image that keeps its alpha, with an optional shadow beneath,
 * and can make a fading mirror image of the result. The target must be set before a draw; the
 * graphics passed in lends its settings and resolution, and the painting goes elsewhere. The
 * shadow is written first as raw pixels, the text is painted over it, and the reflection is taken
 * last from the finished target.
 */
#include "textfx/PngOutlineText.h"

#include "textfx/Graphics.h"
#include "textfx/TextStrategies.h"

#include <algorithm>
#include <cmath>

namespace TextEffects {

// A size of zero or less gives a null pointer, just as a failed allocation does, so callers test
// the pointer and not the image.
std::unique_ptr<QImage> MakeFilledImage(ARGB color, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32);
    if (image->isNull())
        return nullptr;
    image->fill(color);
    return image;
}

void PngOutlineText::CreateShadowBackground(ARGB color, int width, int height)
{
    shadowBackground = MakeFilledImage(color, width, height);
}

void PngOutlineText::SetShadowBackground(std::unique_ptr<QImage> image) { shadowBackground = std::move(image); }

void PngOutlineText::ClearShadow()
{
    maskStrategy.reset();
    shadowStrategy.reset();
    shadowStrategy2.reset();
}

// The shadow is split into a ring (clear glyphs, coloured outline) and a fill (coloured glyphs, no
// outline). Draw wants both pairs present, but the second is the one painted; Measure takes the
// first ring, which has the same thickness.
void PngOutlineText::SetShadow(ARGB color, int thickness, int offsetX, int offsetY)
{
    auto ring = [&](ARGB outline) {
        auto s = std::make_unique<TextOutlineStrategy>();
        s->textColor = 0;
        s->outlineColor = outline;
        s->thickness = thickness;
        return s;
    };
    auto fill = [&](ARGB text) {
        auto s = std::make_unique<TextOutlineStrategy>();
        s->textColor = text;
        s->outlineColor = 0;
        s->thickness = 0;
        return s;
    };
    // The second pair paints white at the shadow's alpha: on black, the blue byte is then the
    // shadow's coverage.
    shadowStrategy = ring(color);
    // The OR keeps the alpha byte: 0x80102030 becomes 0x80FFFFFF, which over black leaves 0x80 in
    // the blue byte.
    shadowStrategy2 = ring(color | 0x00FFFFFFu);
    maskStrategy = fill(0xFFFFFFFFu);
    maskStrategy2 = fill(color | 0x00FFFFFFu);
    shadowOffsetX = offsetX;
    shadowOffsetY = offsetY;
    shadowColor = color;
}

bool PngOutlineText::DrawShadowIntoTarget(Graphics* g, const GlyphRequest& moved)
{
    // The copies serve for the target's size; their pixels are blacked out next. Every failure
    // returns before the target is touched.
    QImage fillCopy = targetImage->convertToFormat(QImage::Format_ARGB32).copy();
    QImage ringCopy = targetImage->convertToFormat(QImage::Format_ARGB32).copy();
    if (fillCopy.isNull() || ringCopy.isNull())
        return false;
    fillCopy.fill(0xFF000000u);
    ringCopy.fill(0xFF000000u);
    {
        // The block ends both graphics before the copies' pixels are read directly.
        Graphics fillGraphics(&fillCopy);
        Graphics ringGraphics(&ringCopy);
        fillGraphics.CopySettingsFrom(*g);
        ringGraphics.CopySettingsFrom(*g);
        if (!DrawRequest(*maskStrategy2, &fillGraphics, moved))
            return false;
        if (!DrawRequest(*shadowStrategy2, &ringGraphics, moved))
            return false;
    }

    // The merge runs over the background's size, but never past the copies: a background
    // larger than the target would otherwise read beyond the copies' pixels.
    const int mergeWidth = std::min(shadowBackground->width(), fillCopy.width());
    const int mergeHeight = std::min(shadowBackground->height(), fillCopy.height());
    for (int y = 0; y < mergeHeight; ++y) {
        auto* fill = reinterpret_cast<std::uint32_t*>(fillCopy.scanLine(y));
        const auto* ring = reinterpret_cast<const std::uint32_t*>(ringCopy.constScanLine(y));
        for (int x = 0; x < mergeWidth; ++x) {
            const std::uint32_t r = ring[x] & 0xFF;
            // The larger coverage wins instead of the sum, so where ring and fill overlap the
            // shadow gets no darker: 0x80 over 0x80 stays 0x80.
            if (r != 0 && r >= (fill[x] & 0xFF))
                fill[x] = ring[x];
        }
    }

    // Writing straight alpha needs a straight-alpha target; a premultiplied one gets its
    // pixels premultiplied.
    if (targetImage->format() != QImage::Format_ARGB32 && targetImage->format() != QImage::Format_ARGB32_Premultiplied)
        *targetImage = targetImage->convertToFormat(QImage::Format_ARGB32);
    const bool premultiplied = targetImage->format() == QImage::Format_ARGB32_Premultiplied;
    const std::uint32_t rgb = shadowColor & 0x00FFFFFFu;
    for (int y = 0; y < targetImage->height(); ++y) {
        const auto* fill = reinterpret_cast<const std::uint32_t*>(fillCopy.constScanLine(y));
        auto* out = reinterpret_cast<std::uint32_t*>(targetImage->scanLine(y));
        for (int x = 0; x < targetImage->width(); ++x) {
            const std::uint32_t c = fill[x] & 0xFF;
            // Uncovered pixels keep what the target held; covered ones are replaced, not blended,
            // so the shadow has to come before the text.
            if (c == 0)
                continue;
            const QRgb pixel = (c << 24) | rgb;
            out[x] = premultiplied ? qPremultiply(pixel) : pixel;
        }
    }
    return true;
}

bool PngOutlineText::Draw(Graphics* g, const GlyphRequest& request)
{
    if (!g)
        return false;
    // Everything lands in the target image; without one there is nowhere to draw.
    if (!targetImage || targetImage->isNull())
        return false;
    // With any of these missing the shadow is skipped and the draw still succeeds.
    if (shadowEnabled && shadowBackground && maskStrategy && maskStrategy2 && shadowStrategy && shadowStrategy2) {
        if (!DrawShadowIntoTarget(g, request.MovedBy(shadowOffsetX, shadowOffsetY)))
            return false;
    }
    if (textStrategy) {
        // Opened after the shadow step, which may have swapped the target's pixels for a converted
        // copy.
        Graphics target(targetImage);
        target.CopySettingsFrom(*g);
        target.SetDpi(g->GetDpiX(), g->GetDpiY());
        if (!DrawRequest(*textStrategy, &target, request))
            return false;
    }
    if (reflectionEnabled)
        BuildReflection();
    return true;
}

void PngOutlineText::BuildReflection()
{
    reflectionImage.reset();
    if (!targetImage || targetImage->isNull())
        return;
    // Straight alpha lets the fade change the alpha byte alone. Row 0 is now the target's bottom
    // row.
    auto image = std::make_unique<QImage>(targetImage->convertToFormat(QImage::Format_ARGB32).mirrored(false, true));
    const int height = image->height();
    // 100 rows at 0.8 give 80 fading rows. With 0 rows the division below is never reached.
    const int fadeRows = int(std::floor(double(height) * reflectionHeight));
    for (int r = 0; r < height; ++r) {
        int scale = 0;
        if (r < fadeRows) {
            // Fading from 0.6 to 0.01 over 80 rows, row 0 gets scale 153, row 40 gets 77 and row
            // 79 gets 4.
            const double t = reflectionStartAlpha - r * (reflectionStartAlpha - reflectionEndAlpha) / fadeRows;
            scale = int(std::floor(t * 255.0));
        }
        auto* line = reinterpret_cast<std::uint32_t*>(image->scanLine(r));
        for (int x = 0; x < image->width(); ++x) {
            const std::uint32_t alpha = line[x] >> 24;
            // The clamp keeps start or end alphas outside 0 to 1 from spilling out of the byte.
            // Scale 153 on alpha 128 gives 76.
            const std::uint32_t scaled = std::uint32_t(std::clamp(scale, 0, 255)) * alpha / 255;
            line[x] = (scaled << 24) | (line[x] & 0x00FFFFFFu);
        }
    }
    reflectionImage = std::move(image);
}

bool PngOutlineText::Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY,
                             float* width, float* height)
{
    return MeasureWithShadow(textStrategy.get(), shadowStrategy.get(), shadowEnabled, shadowOffsetX, shadowOffsetY, g,
                             request, extent, startX, startY, width, height);
}

}  // namespace TextEffects
