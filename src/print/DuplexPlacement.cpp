#include "DuplexPlacement.h"

#include "platform/Saturate.h"

#include <cmath>

namespace {
// From the printable area's corner to the far side of the paper and back to the corner's side, in
// device pixels: what a position is mirrored about. Without the paper, the printable area lies in
// its middle.
double Span(double paperMm, double cornerMm, int printable, double perMm)
{
    return paperMm > 0 && perMm > 0 ? (paperMm - 2 * cornerMm) * perMm : double(printable);
}

int Mirrored(double span, int position) { return SaturatedFromReal(std::round(span - position)); }

TopEdge MirroredAcross(TopEdge top)
{
    switch (top) {
    case TopEdge::Left: return TopEdge::Right;
    case TopEdge::Right: return TopEdge::Left;
    case TopEdge::Top:
    case TopEdge::Bottom: break;
    }
    return top;
}

TopEdge MirroredDown(TopEdge top)
{
    switch (top) {
    case TopEdge::Top: return TopEdge::Bottom;
    case TopEdge::Bottom: return TopEdge::Top;
    case TopEdge::Left:
    case TopEdge::Right: break;
    }
    return top;
}
}  // namespace

namespace DuplexPlacement {

bool MirrorsAcross(const PageMetrics& page, SheetFlip flip)
{
    const QSizeF sheet = page.paperMm.isEmpty() ? QSizeF(page.horzSizeMm, page.vertSizeMm) : page.paperMm;
    const bool upright = sheet.height() >= sheet.width();
    return (flip == SheetFlip::LongEdge) == upright;
}

CardPlace Behind(const CardPlace& place, const PageMetrics& page, SheetFlip flip)
{
    const QSizeF perMm = PixelsPerMm(page);
    const Rect& r = place.rect;
    if (MirrorsAcross(page, flip)) {
        const double span = Span(page.paperMm.width(), page.printableCornerMm.x(), page.horzRes, perMm.width());
        return {{Mirrored(span, r.right), r.top, Mirrored(span, r.left), r.bottom}, MirroredAcross(place.top)};
    }
    const double span = Span(page.paperMm.height(), page.printableCornerMm.y(), page.vertRes, perMm.height());
    return {{r.left, Mirrored(span, r.bottom), r.right, Mirrored(span, r.top)}, MirroredDown(place.top)};
}

std::vector<CardPlace> Behind(std::vector<CardPlace> places, const PageMetrics& page, SheetFlip flip)
{
    for (CardPlace& place : places)
        place = Behind(place, page, flip);
    return places;
}

}  // namespace DuplexPlacement
