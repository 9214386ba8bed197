/*
 * Turns a page's size in pixels and millimetres into card rectangles, and the printer offsets into
 * pixels. CardPlaces serves both layouts: it takes four cards from CardPositions and computes a
 * single one itself. Card lengths are worked out in 64 bits and cut to int32 only when the Rect is
 * built.
 */
#include "CardLayout.h"

#include "platform/Saturate.h"

#include <cmath>
#include <cstdint>

std::vector<Rect> CardPositions(const PageMetrics& page)
{
    if (page.horzRes <= 0 || page.vertRes <= 0 || page.horzSizeMm <= 0 || page.vertSizeMm <= 0)
        return {};

    // A driver reporting a tiny size in millimetres must not overflow the products.
    const std::int64_t w140 = std::int64_t(page.horzRes) * 140 / page.horzSizeMm;
    // Multiplying before dividing keeps the precision. With 6720 pixels over 280 mm, 90 mm are
    // 2160 pixels, and the right-hand cards start at 2165.
    const std::int64_t h90 = std::int64_t(page.vertRes) * 90 / page.vertSizeMm;
    const std::int64_t right = h90 + kCardGapPixels;
    const std::int64_t bottom = w140 + kCardGapPixels;

    const auto card = [&](std::int64_t left, std::int64_t top) {
        return Rect{Saturate(left), Saturate(top), Saturate(left + h90), Saturate(top + w140)};
    };
    return {card(0, 0), card(right, 0), card(0, bottom), card(right, bottom)};
}

std::vector<CardPlace> CardPlaces(const PageMetrics& page, SheetLayout layout)
{
    std::vector<CardPlace> places;
    if (layout == SheetLayout::FourUp) {
        for (const Rect& rect : CardPositions(page))
            places.push_back({rect, true});
        return places;
    }
    if (page.horzRes <= 0 || page.vertRes <= 0 || page.horzSizeMm <= 0 || page.vertSizeMm <= 0)
        return places;
    // A square page counts as not wider than high, so its card is turned.
    const bool upright = page.horzSizeMm > page.vertSizeMm;
    const std::int64_t acrossMm = upright ? 140 : 90;
    const std::int64_t downMm = upright ? 90 : 140;
    const std::int64_t width = std::int64_t(page.horzRes) * acrossMm / page.horzSizeMm;
    const std::int64_t height = std::int64_t(page.vertRes) * downMm / page.vertSizeMm;
    places.push_back({Rect{0, 0, Saturate(width), Saturate(height)}, !upright});
    return places;
}

QPoint OffsetPixels(const PageMetrics& page, double xMm, double yMm)
{
    if (page.horzSizeMm <= 0 || page.vertSizeMm <= 0)
        return {};
    // At 4800 pixels over 200 mm, an offset of 1.5 mm moves the marks 36 pixels right and -1.5 mm
    // moves them 36 left.
    return {SaturatedFromReal(std::round(xMm * page.horzRes / page.horzSizeMm)),
            SaturatedFromReal(std::round(yMm * page.vertRes / page.vertSizeMm))};
}
