/*
 * Draws one side of a design through a painter and wraps that drawing into pictures of two sizes:
 * the design's own pixels scaled by dpi, or the printed millimetres of its face. Each picture
 * function makes a white image, scales its painter once and then calls RenderCard, which works in
 * card pixels.
 */
#include "RenderCard.h"

#include "Design.h"
#include "model/ControlRect.h"
#include "platform/Dc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

PaintContext CardPaint(const Design& design, const RenderOptions& options)
{
    PaintContext paint;
    paint.zoom = design.Zoom();
    paint.printing = options.printing;
    paint.bindContact = options.bindContact;
    paint.contact = options.contact;
    paint.laterRows = options.laterRows;
    paint.station = options.station;
    paint.printTime = options.printTime;
    return paint;
}

// The guide is left out when `from` is above 0: the later part of a split drawing would otherwise
// paint it over elements already there.
void RenderCard(const Design& design, QPainter& painter, const RenderOptions& options)
{
    const PaintContext paint = CardPaint(design, options);
    const DesignSide& side = design.GetSide(options.side);
    // Under everything else of the card, and under elements that move too: it stays where it is.
    if (options.guide && side.guide && options.from <= 0 && options.elements != RenderOptions::Elements::Selected)
        side.guide->Draw(painter, QRectF(QPointF(0, 0), QSizeF(design.CardSize())));
    Dc dc(painter, Dc::kCardPixelsPerInch);
    if (options.elements == RenderOptions::Elements::All) {
        side.elements.Draw(dc, paint, options.from, options.to);
        return;
    }
    const bool selected = options.elements == RenderOptions::Elements::Selected;
    for (const auto& element : side.elements.Elements()) {
        // Both passes of a drag use this one test, so an element falls into exactly one of them.
        // `from` and `to` do not limit this loop.
        const bool moving =
            element->_bSelected != 0 || std::ranges::find(options.carried, element) != options.carried.end();
        if (moving != selected)
            continue;
        Rect inner;
        element->Draw(&inner, &dc, element->_bSelected != 0, paint);
    }
}

namespace {
constexpr double kMillimetresPerInch = 25.4;

QImage BlankImage(QSize size, int dpi, bool transparent)
{
    QImage image(size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so they must be filled before anything is drawn.
    image.fill(transparent ? Qt::transparent : Qt::white);
    const int dotsPerMeter = int(std::lround(dpi * 1000 / kMillimetresPerInch));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}
}  // namespace

RenderOptions PrintedCard(std::span<const QSO* const> contacts, const StationDetails* station)
{
    RenderOptions options;
    options.printing = true;
    options.bindContact = true;
    options.station = station;
    // No contacts still means binding, to a null contact: empty fields, not placeholders.
    options.contact = contacts.empty() ? nullptr : contacts.front();
    // A view into the caller's array, which must outlive the options.
    if (contacts.size() > 1)
        options.laterRows = contacts.subspan(1);
    return options;
}

QImage RenderCardImage(const Design& design, int dpi, const RenderOptions& options)
{
    // A 550 by 350 card at 300 dpi has scale 3.125 and gives 1719 by 1094 pixels.
    const double scale = double(dpi) / Dc::kCardPixelsPerInch;
    const QSize card = design.CardSize();
    QImage image =
        BlankImage({int(std::lround(card.width() * scale)), int(std::lround(card.height() * scale))}, dpi, false);
    QPainter painter(&image);
    painter.scale(scale, scale);
    RenderCard(design, painter, options);
    return image;
}

QSize PrintedCardPixels(const CardFace& face, int dpi)
{
    const QSizeF mm = face.PrintedMm();
    return {int(std::lround(dpi * mm.width() / kMillimetresPerInch)),
            int(std::lround(dpi * mm.height() / kMillimetresPerInch))};
}

QImage BlankPrintedCard(const CardFace& face, int dpi, bool transparent)
{
    return BlankImage(PrintedCardPixels(face, dpi), dpi, transparent);
}

void ScaleOntoPrintedCard(QPainter& painter, const Design& design, QSize picture)
{
    // Each axis gets its own factor: 1654 by 1063 pixels over 550 by 350 give about 3.007 across
    // and 3.037 down. At zoom 2 the card size doubles and the factors halve, so the card still
    // fills the picture.
    const QSize card = design.CardSize();
    painter.scale(double(picture.width()) / card.width(), double(picture.height()) / card.height());
}

QImage RenderPrintedCard(const Design& design, int dpi, const RenderOptions& options)
{
    QImage image = BlankPrintedCard(design.Face(), dpi);
    QPainter painter(&image);
    ScaleOntoPrintedCard(painter, design, image.size());
    RenderCard(design, painter, options);
    return image;
}
