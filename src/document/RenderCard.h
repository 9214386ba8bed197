#pragma once
// The one way a card is drawn: the canvas, picture export, printing, the command-line tool and the
// tests all come here.
//
// Resolution policy. Rectangles are card pixels: the face's pixels at zoom 1 on a 96 dpi screen
// (550 by 350 for the card), twice that at zoom 2. Text sizes in points are turned into card pixels at 96 pixels per
// inch (times the zoom); elements whose sizes are pixels keep them. The painter handed in must map card pixels onto its
// device: on the screen it is the identity (the canvas's buffer takes care of the screen's device pixel ratio); on a
// 300 or 600 dpi device (a printer, a PDF, a high resolution image) the caller scales the painter once, by dpi / 96,
// and nothing inside scales again, so fonts are never scaled twice and a card looks the same, only sharper, at any
// resolution.

#include "DesignSide.h"
#include "model/PaintContext.h"

#include <QDateTime>
#include <QImage>

#include <climits>
#include <span>

class CardFace;
class CControlRect;
class Design;
class QPainter;
struct QSO;
struct StationDetails;

struct RenderOptions {
    // Which elements are drawn: a drag draws the selected ones moving over the others.
    enum class Elements { All, Unselected, Selected };

    // The side drawn: the front of every card printed or exported, unless asked for the back;
    // the canvas draws the side it shows. The back only of a design that has one.
    Side side = Side::Front;
    // The side's guide picture under its elements: the canvas draws it; a card printed, exported
    // or rendered never shows it unless asked to.
    bool guide = false;
    // Printing or exporting: no selection marks, no design-time outlines.
    bool printing = false;
    // When set, the QSO fields show this contact (empty fields for a null contact).
    bool bindContact = false;
    const QSO* contact = nullptr;
    // Rows 2 and on of a card shared by several contacts with one station.
    std::span<const QSO* const> laterRows;
    // With bindContact: the station's details for the station fields the contact lacks.
    const StationDetails* station = nullptr;
    // The moment the date and time expressions of a printed card show; unset means now (UTC).
    QDateTime printTime;
    Elements elements = Elements::All;
    // Unselected elements drawn as selected ones are for `elements`, without selection marks: the
    // fields a moving QSO grid carries.
    std::span<const CControlRect* const> carried;
    // With Elements::All, only the elements whose list index lies from `from` up to, not
    // including, `to`: printing draws the parts of a card that change from card to card apart
    // from those that do not.
    int from = 0;
    int to = INT_MAX;
};

// Draws the side's guide picture, when asked for, and every element of the side in list order, at
// the design's zoom, through the painter's transform. Changes nothing in the design.
void RenderCard(const Design& design, QPainter& painter, const RenderOptions& options);
// What the elements of the design read of the options when they are drawn or measured.
PaintContext CardPaint(const Design& design, const RenderOptions& options);

// A printed card of the contacts: the first in the QSO fields, the others in the rows after it,
// and the station's details (may be null) in the station fields and the station's call they
// lack. The one way a card is bound to its contacts and station: the canvas's preview, printing,
// picture export, the template gallery, the check before printing and the command line all
// bind their cards here, so that they all show one design alike.
RenderOptions PrintedCard(std::span<const QSO* const> contacts, const StationDetails* station);

// The card on white paper as a picture of dpi dots per inch: at 96 dpi it is the card's size in
// pixels at the design's zoom, at 300 dpi about three times that.
QImage RenderCardImage(const Design& design, int dpi, const RenderOptions& options);

// A printed design is its face's printed size (document/CardFace.h): the card 140 by 90 mm, its 550
// by 350 pixels stretched a little more down than across as the printer gets them, a label its own
// millimetres. Card pictures for e-mail and electronic QSL services are that face at a printer's
// resolution, so that the card at "300 dpi" is 1654 by 1063 pixels as it is on paper.

// The face's printed pixels at dpi dots per inch.
QSize PrintedCardPixels(const CardFace& face, int dpi);
// Its blank paper at dpi dots per inch, white or transparent.
QImage BlankPrintedCard(const CardFace& face, int dpi, bool transparent = false);
// Scales the painter from the design's pixels (at its zoom) onto a printed picture of its face.
void ScaleOntoPrintedCard(QPainter& painter, const Design& design, QSize picture);
// The design at its face's printed size on white paper, at dpi dots per inch.
QImage RenderPrintedCard(const Design& design, int dpi, const RenderOptions& options);
