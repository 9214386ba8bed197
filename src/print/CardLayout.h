#pragma once
// Where the four cards of a page go. A card stands 90 mm wide and 140 mm high on the page, yet
// the 140 mm follow the horizontal density and the 90 mm the vertical one: on a device with
// equal densities that is the same, and on any other it keeps the cards this program has
// always printed. Cards are 5 device pixels apart, with no margin beyond the printer's own
// unprintable border.
//
// Every other stock places its cells on the paper in millimetres (see document/CardStock.h): a
// cell's place in device pixels is worked out from where the printable area lies on the paper
// and from the device's resolution.

#include "document/PrintRunOptions.h"
#include "platform/Rect.h"

#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

struct PageMetrics {
    int horzRes = 0;     // printable width in device pixels
    int vertRes = 0;     // printable height in device pixels
    int horzSizeMm = 0;  // printable width in millimetres
    int vertSizeMm = 0;  // printable height in millimetres
    // Device pixels per inch, when the device tells them exactly; otherwise the pixels and
    // whole millimetres above give the density.
    double dpiX = 0;
    double dpiY = 0;
    // The printable area's top-left corner on the paper, in millimetres from the paper's.
    QPointF printableCornerMm = {};
    // The paper as it lies, in millimetres; empty when the device does not tell.
    QSizeF paperMm = {};
};

class QPaintDevice;

// The metrics of a device whose printable area starts at printableCornerMm on paper of paperMm.
PageMetrics MetricsOf(const QPaintDevice& device, QPointF printableCornerMm, QSizeF paperMm);
// The metrics a printer with this printable area on this paper reports, at 600 dpi: what a run
// there will find, worked out before it starts.
PageMetrics MetricsOf(const QRectF& printableMm, QSizeF paperMm);
// The printable area on the paper, in millimetres; empty when the page reports no size.
QRectF PrintableMm(const PageMetrics& page);
// Device pixels a millimetre across and down; empty when the page reports no size.
QSizeF PixelsPerMm(const PageMetrics& page);

constexpr int kCardsPerPage = 4;
constexpr int kCardGapPixels = 5;

// The card rectangles in printing order: left top, right top, left bottom, right bottom.
// Empty when the page reports no size, so that no caller divides by zero or prints into
// nothing.
std::vector<Rect> CardPositions(const PageMetrics& page);

// The edge of its place a card's top edge lies along: the top for an upright card, the left for
// a turned one (as RotateBitmap turns a card by 90 degrees). The backs of turned or upright cards
// turned over with their sheet may lie the other two ways round.
enum class TopEdge { Top, Left, Bottom, Right };

// A card's place on the page, in device pixels.
struct CardPlace {
    Rect rect;
    TopEdge top = TopEdge::Left;
    // Whether the card's width runs down the place.
    bool Turned() const { return top == TopEdge::Left || top == TopEdge::Right; }
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

// The face's pixels onto the card's place: its top edge along the place's edge `top` names, its
// width along that edge, filling the place.
QTransform CardOntoPlace(const CardPlace& place, QSize face);

// The places of the layout in printing order. Four cards: CardPositions, turned. One card: a
// postcard of 140 by 90 mm in the page's top-left corner, upright on a page wider than high and
// turned on any other, each length following the density of the direction it lies in. Empty
// when the page reports no size.
std::vector<CardPlace> CardPlaces(const PageMetrics& page, SheetLayout layout);

// The stock's cell on the paper in millimetres; cells count row by row from the top left.
QRectF CellMm(const CardStock& stock, int index);
// The one factor that shrinks every card of the page about its cell's middle just enough to lie
// within the printable area: 1 when all cells lie within it already, 0 or less when a cell's
// middle lies outside it, so that no factor helps.
double FitScale(const CardStock& stock, const QRectF& printableMm);
// The places of the stock's cells in printing order, the cards shrunk by FitScale when fit asks
// for it and the stock is loose paper (cells of the other stocks are where they are). The layouts of old as CardPlaces
// above. Empty when the page reports no size, and when fitting cannot bring a card into the printable area.
std::vector<CardPlace> CardPlaces(const PageMetrics& page, const CardStock& stock, bool fit);

// Millimetres on the page in device pixels, rounded to the nearest: how far the printer
// offsets move every mark.
QPoint OffsetPixels(const PageMetrics& page, double xMm, double yMm);
