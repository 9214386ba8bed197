#include "TextFit.h"

#include "platform/Dc.h"
#include "platform/GdiFont.h"

#include <algorithm>
#include <cmath>

namespace {
// A printed card is 140 mm across its 550 pixels at zoom 1 (see RenderCard), and a point is
// 25.4 / 72 mm: 5 printed points are this many card pixels.
constexpr double kMinPrintedPoints = 5;
constexpr double kCardPixelsPerMm = 550 / 140.0;
constexpr double kMinCardPixels = kMinPrintedPoints * 25.4 / 72 * kCardPixelsPerMm;
// Measures are fractions of a pixel: a text as wide as its rectangle fits it.
constexpr double kTolerance = 0.01;

int EmPixels(const LogFont& font)
{
    GdiFont made;
    made.CreateFontIndirect(font);
    return made.ToQFont().pixelSize();
}

// The font at another character height; its width, when it has one, in step.
LogFont AtPixels(const LogFont& font, int from, int pixels)
{
    LogFont sized = font;
    sized.lfHeight = -pixels;
    if (font.lfWidth > 0)
        sized.lfWidth = std::max(1, int(std::lround(double(font.lfWidth) * pixels / std::max(from, 1))));
    return sized;
}
}  // namespace

int ShrinkFloorPixels(int pixels, int zoom)
{
    const int half = (pixels + 1) / 2;
    const int printed = int(std::ceil(kMinCardPixels * std::max(zoom, 1) - kTolerance));
    return std::min(pixels, std::max(half, printed));
}

bool TextFits(const LogFont& font, const QString& text, const Rect& box, unsigned format)
{
    if (text.isEmpty())
        return true;
    GdiFont made;
    made.CreateFontIndirect(font);
    const QSizeF extent = Dc::TextExtent(made, text, box, format);
    if (extent.width() > box.Width() + kTolerance)
        return false;
    return (format & DT_SINGLELINE) != 0 || extent.height() <= box.Height() + kTolerance;
}

FittedText ShrinkToFit(const LogFont& font, const QString& text, const Rect& box, unsigned format, int zoom)
{
    if (TextFits(font, text, box, format))
        return {font, true};
    const int full = EmPixels(font);
    const int floor = ShrinkFloorPixels(full, zoom);
    const LogFont smallest = AtPixels(font, full, floor);
    if (floor >= full || !TextFits(smallest, text, box, format))
        return {smallest, false};
    // The largest size that fits lies between the floor, which does, and the full size, which does
    // not: a few halvings find it, each one measure.
    int fitting = floor;
    int tooLarge = full;
    while (tooLarge - fitting > 1) {
        const int middle = fitting + (tooLarge - fitting) / 2;
        (TextFits(AtPixels(font, full, middle), text, box, format) ? fitting : tooLarge) = middle;
    }
    return {AtPixels(font, full, fitting), true};
}
