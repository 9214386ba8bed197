#include "textfx/ShadowStrategies.h"

#include "textfx/Graphics.h"

#include <algorithm>
#include <cstdlib>

namespace TextEffects {

namespace {
constexpr int kMaxExtrusionSteps = 128;
}  // namespace

bool DiffusedShadowStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    // Soft strokes: printed finer than the card's pixels, the stack keeps the smooth ramp it has
    // on the screen.
    for (int w = 1; w <= thickness; ++w)
        StrokeSoft(g, path, outlineColor, w);
    const int fills = fillOnce ? 1 : thickness;
    bool result = true;
    for (int i = 0; i < fills; ++i)
        result = fill.Paint(g, path);
    return result;
}

bool ExtrudeStrategy::Draw(Graphics* g, const GlyphRequest& request)
{
    if (!g)
        return false;
    // One copy per pixel of the shorter offset, but no more than kMaxExtrusionSteps: a damaged
    // design's offset of hundreds of pixels would otherwise stroke the outline a thousand times.
    // Further copies lie closer together than the strokes are wide.
    const int steps = std::min({std::abs(offsetX), std::abs(offsetY), kMaxExtrusionSteps});
    if (steps == 0)
        return true;
    // Text lays out the same wherever its origin is, so the copies are one outline moved by
    // whole pixels rather than a fresh glyph layout per step. On a scaled device (a card printed
    // at 300 dpi) they go to the nearest whole device pixel, so that they share one distance
    // field instead of building one per copy.
    const std::optional<QPainterPath> path = request.Build();
    if (!path)
        return false;
    for (int i = 0; i < steps; ++i) {
        const int dx = -(offsetX * i) / steps;
        const int dy = -(offsetY * i) / steps;
        DrawPath(g, path->translated(g->WholeDevicePixelMove(QPointF(dx, dy))));
    }
    g->Flush();
    return true;
}

bool ExtrudeStrategy::DrawPath(Graphics* g, const QPainterPath& path)
{
    StrokeRound(g, path, outlineColor, thickness);
    return fill.Paint(g, path);
}

std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src, int a)
{
    if (a <= 0)
        return dst;
    if (a >= 255)
        return src;
    auto channel = [&](int shift) {
        const std::uint32_t s = (src >> shift) & 0xFF;
        const std::uint32_t d = (dst >> shift) & 0xFF;
        return ((s * std::uint32_t(a) + d * std::uint32_t(255 - a)) >> 8) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

bool ComposeShadowOnBackground(Graphics* target, const GlyphRequest& moved, ITextStrategy& maskStrategy,
                               ITextStrategy* shadowStrategy, const QImage& background,
                               const ShadowComposition& settings)
{
    if (!target || background.isNull())
        return false;
    const int width = background.width();
    const int height = background.height();

    // Three private copies: copy() detaches even when the background is already 32-bit ARGB.
    QImage maskImage = background.convertToFormat(QImage::Format_ARGB32).copy();
    QImage backImage = background.convertToFormat(QImage::Format_ARGB32).copy();
    QImage shadowImage = background.convertToFormat(QImage::Format_ARGB32).copy();
    if (maskImage.isNull() || backImage.isNull() || shadowImage.isNull())
        return false;
    maskImage.fill(0xFF000000u);

    {
        Graphics maskGraphics(&maskImage);
        Graphics shadowGraphics(&shadowImage);
        for (Graphics* g : {&maskGraphics, &shadowGraphics}) {
            g->CopySettingsFrom(*target);
            g->SetDpi(target->GetDpiX(), target->GetDpiY());
        }
        maskStrategy.Draw(&maskGraphics, moved);
        if (shadowStrategy)
            shadowStrategy->Draw(&shadowGraphics, moved);
    }

    const int a = ArgbAlpha(settings.shadowColor);
    const std::uint32_t opaque = settings.shadowColor | 0xFF000000u;
    const bool diffuse = settings.diffusedShadow && !settings.extrudedShadow;
    for (int y = 0; y < height; ++y) {
        const auto* mask = reinterpret_cast<const std::uint32_t*>(maskImage.constScanLine(y));
        auto* back = reinterpret_cast<std::uint32_t*>(backImage.scanLine(y));
        auto* shadow = reinterpret_cast<std::uint32_t*>(shadowImage.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Any coverage counts, also the faint antialiased edge of the mask.
            if ((mask[x] & 0xFF) == 0)
                continue;
            if (diffuse) {
                std::uint32_t p = back[x];
                for (int i = 1; i < settings.diffuseRepeat; ++i)
                    p = BlendPixel(p, opaque, a);
                back[x] = p;
                shadow[x] = p;
            } else {
                shadow[x] = BlendPixel(back[x], opaque, a);
            }
        }
    }
    return target->DrawImage(shadowImage, 0, 0, width, height);
}

}  // namespace TextEffects
