/*
 * Turns page metrics and a stock into card rectangles in device pixels, and builds the transform
 * that draws a card's face into one of them. Stocks with a classic layout take their lengths from
 * the page's pixels and whole millimetres. The others are laid out on the paper in millimetres,
 * shrunk if asked, and then moved to the printable area's corner and scaled to pixels. A page
 * without a size gives no places, so callers must expect an empty list.
 */
#include "CardLayout.h"

#include "CardStocks.h"
#include "platform/Saturate.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double kMmPerInch = 25.4;

// Guards the divisions by the millimetre sizes below; the density helpers do not check for zero
// themselves.
bool HasSize(const PageMetrics& page)
{
    return page.horzRes > 0 && page.vertRes > 0 && page.horzSizeMm > 0 && page.vertSizeMm > 0;
}

double PixelsPerMmX(const PageMetrics& page)
{
    // The whole millimetres are rounded, so the exact resolution is preferred when there is one.
    return page.dpiX > 0 ? page.dpiX / kMmPerInch : double(page.horzRes) / page.horzSizeMm;
}

double PixelsPerMmY(const PageMetrics& page)
{
    return page.dpiY > 0 ? page.dpiY / kMmPerInch : double(page.vertRes) / page.vertSizeMm;
}
}  // namespace

PageMetrics MetricsOf(const QPaintDevice& device, QPointF printableCornerMm, QSizeF paperMm)
{
    return {device.width(),
            device.height(),
            device.widthMM(),
            device.heightMM(),
            double(device.logicalDpiX()),
            double(device.logicalDpiY()),
            printableCornerMm,
            paperMm};
}

PageMetrics MetricsOf(const QRectF& printableMm, QSizeF paperMm)
{
    constexpr double dpi = 600;
    // Rounded down so that the pixels never reach past the printable area: 200 mm at 600 dpi is
    // 4724.4 pixels and becomes 4724.
    const auto pixels = [](double mm) { return SaturatedFromReal(std::floor(mm * dpi / kMmPerInch)); };
    return {pixels(printableMm.width()),
            pixels(printableMm.height()),
            SaturatedFromReal(std::round(printableMm.width())),
            SaturatedFromReal(std::round(printableMm.height())),
            dpi,
            dpi,
            printableMm.topLeft(),
            paperMm};
}

QRectF PrintableMm(const PageMetrics& page)
{
    if (!HasSize(page))
        return {};
    // The size comes from the pixels and the density, not from the whole millimetres, so it keeps
    // its fractions when the resolution is known.
    return {page.printableCornerMm, QSizeF(page.horzRes / PixelsPerMmX(page), page.vertRes / PixelsPerMmY(page))};
}

QSizeF PixelsPerMm(const PageMetrics& page)
{
    return HasSize(page) ? QSizeF(PixelsPerMmX(page), PixelsPerMmY(page)) : QSizeF();
}

std::vector<Rect> CardPositions(const PageMetrics& page)
{
    if (!HasSize(page))
        return {};

    // A driver reporting a tiny size in millimetres must not overflow the products.
    const std::int64_t w140 = std::int64_t(page.horzRes) * 140 / page.horzSizeMm;
    // With 4800 pixels over 200 mm across and 6720 over 280 mm down, w140 is 3360 and h90 is 2160,
    // so the second column starts at 2165 and the second row at 3365.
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
            places.push_back({rect, TopEdge::Left});
        return places;
    }
    if (!HasSize(page))
        return places;
    // The millimetres decide, not the pixels, as the two directions may differ in density. A
    // square page counts as not wider and gets a turned card.
    const bool upright = page.horzSizeMm > page.vertSizeMm;
    const std::int64_t acrossMm = upright ? 140 : 90;
    const std::int64_t downMm = upright ? 90 : 140;
    const std::int64_t width = std::int64_t(page.horzRes) * acrossMm / page.horzSizeMm;
    const std::int64_t height = std::int64_t(page.vertRes) * downMm / page.vertSizeMm;
    places.push_back({Rect{0, 0, Saturate(width), Saturate(height)}, upright ? TopEdge::Top : TopEdge::Left});
    return places;
}

QRectF CellMm(const CardStock& stock, int index)
{
    // With 2 columns, index 5 is column 1 of row 2. The lower bound of 1 keeps a stock without
    // columns from dividing by zero.
    const int column = index % std::max(1, stock.columns);
    const int row = index / std::max(1, stock.columns);
    return {stock.marginMm + QPointF(column * stock.pitchMm.width(), row * stock.pitchMm.height()), stock.cellMm};
}

double FitScale(const CardStock& stock, const QRectF& printableMm)
{
    // Starting at 1 means cards are never enlarged. A cell 100 mm wide with its middle at 50 mm
    // and a printable area from 5 mm has room for (50 - 5) / 50, a scale of 0.9; the tightest side
    // of all the cells wins.
    double scale = 1;
    for (int i = 0; i < stock.CellsPerPage(); ++i) {
        const QRectF cell = CellMm(stock, i);
        const QPointF middle = cell.center();
        const double halfWidth = cell.width() / 2;
        const double halfHeight = cell.height() / 2;
        // How far the card may reach from its middle towards each side of the printable area.
        for (const double room :
             {(middle.x() - printableMm.left()) / halfWidth, (printableMm.right() - middle.x()) / halfWidth,
              (middle.y() - printableMm.top()) / halfHeight, (printableMm.bottom() - middle.y()) / halfHeight})
            scale = std::min(scale, room);
    }
    return scale;
}

std::vector<CardPlace> CardPlaces(const PageMetrics& page, const CardStock& stock, bool fit)
{
    // The old layouts ignore fit and the stock's cell sizes.
    if (stock.classic)
        return CardPlaces(page, *stock.classic);
    std::vector<CardPlace> places;
    if (!HasSize(page))
        return places;
    const double scale = fit && CardStocks::MayShrink(stock) ? FitScale(stock, PrintableMm(page)) : 1;
    // A scale of 0 would give empty rectangles and a negative one mirrored ones.
    if (scale <= 0)
        return places;
    const double perMmX = PixelsPerMmX(page);
    const double perMmY = PixelsPerMmY(page);
    const auto x = [&](double mm) { return SaturatedFromReal(std::round((mm - page.printableCornerMm.x()) * perMmX)); };
    const auto y = [&](double mm) { return SaturatedFromReal(std::round((mm - page.printableCornerMm.y()) * perMmY)); };
    for (int i = 0; i < stock.CellsPerPage(); ++i) {
        const QRectF cell = CellMm(stock, i);
        const QSizeF card = cell.size() * scale;
        QRectF shrunk(QPointF(), card);
        shrunk.moveCenter(cell.center());
        // Each edge is converted and rounded on its own, so the rounding of a size does not add to
        // that of a position.
        places.push_back({Rect{x(shrunk.left()), y(shrunk.top()), x(shrunk.right()), y(shrunk.bottom())},
                          stock.turned ? TopEdge::Left : TopEdge::Top});
    }
    return places;
}

QTransform CardOntoPlace(const CardPlace& place, QSize face)
{
    const Rect& r = place.rect;
    // The face's width is matched to the place's height when it is turned, so the scale is taken
    // along the face's own axes.
    const double across = place.Turned() ? r.Height() : r.Width();
    const double down = place.Turned() ? r.Width() : r.Height();
    // The face's top-left corner goes to the place's corner where its top edge starts, going
    // clockwise round the place.
    QTransform transform;
    // Qt applies the last call to a point first: scale, then rotate, then move. For Left, the
    // face's top-right corner is scaled to the place's height along x, turned to point upwards and
    // moved from the bottom-left corner to the top-left one.
    switch (place.top) {
    case TopEdge::Top: transform.translate(r.left, r.top); break;
    case TopEdge::Left:
        transform.translate(r.left, r.bottom);
        transform.rotate(-90);
        break;
    case TopEdge::Bottom:
        transform.translate(r.right, r.bottom);
        transform.rotate(180);
        break;
    case TopEdge::Right:
        transform.translate(r.right, r.top);
        transform.rotate(90);
        break;
    }
    // The face must have a width and height above zero, as both are divisors here.
    transform.scale(across / face.width(), down / face.height());
    return transform;
}

QPoint OffsetPixels(const PageMetrics& page, double xMm, double yMm)
{
    // Only the divisors are checked. With 4800 pixels over 200 mm, 1.5 mm becomes 36 pixels.
    if (page.horzSizeMm <= 0 || page.vertSizeMm <= 0)
        return {};
    return {SaturatedFromReal(std::round(xMm * page.horzRes / page.horzSizeMm)),
            SaturatedFromReal(std::round(yMm * page.vertRes / page.vertSizeMm))};
}
