#pragma once
// The QSL print job: a card (or label) for each contact, or for each group of contacts with one
// station, placed on the pages as the run's options say (see CardLayout.h and
// document/PrintRunOptions.h). The design's face decides which stocks take it and where in its
// cells it lies (StockFit::FaceInCells): a card fills its cell, a label prints at its own size.
//
// Every card is drawn at the device's own resolution through RenderCard, with the painter turned
// (or not, for an upright postcard) and scaled onto the card's place: the card's top edge lies
// along a turned place's left edge, as RotateBitmap turns a card picture, and lines and text are
// as sharp as the printer prints. What looks the same on every card and draws through pictures
// is drawn once per job and side (see CardArtCache.h). The printer offsets move everything on the
// page.
//
// The run prints the fronts, the backs alone where the fronts go (onto cards whose fronts came
// printed), or both: each sheet's backs on a page of their own, each behind its front
// (DuplexPlacement.h) and moved by the back offsets, in the order SheetOrder.h gives.
//
// Cards fill the positions of the pages in order, starting at the start position of the first
// page; the positions before it stay untouched, and the positions of the last page that no
// card fills get cards with empty QSO fields, unless the options leave them untouched too; a
// back is printed behind every front that is. A job without contacts prints one sheet of blank
// cards: the design printed to be filled in by hand. The job only reads the design, which must
// be shown at zoom 1 (the print commands set it): the card's pixels are the printed card's. Its
// QSO fields keep their texts, since a contact is bound only for drawing.

#include "CardLayout.h"
#include "SheetOrder.h"
#include "document/DesignSide.h"
#include "document/PrintRunOptions.h"

#include <QPoint>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class Design;
class PageOutput;
class QPainter;
struct QSO;
struct StationDetails;
class CardArtCache;

// The places of a face of that size on the run's stock (see StockFit.h), or why
// its cards cannot be printed there: the stock does not print or its cells do not take the face,
// the paper is smaller than its cells, its cards lie outside the printable area, or the cards of
// a layout of old run off it.
std::optional<QString> StockPlaces(const PageMetrics& page, const PrintRunOptions& options, const QSizeF& faceMm,
                                   std::vector<CardPlace>& places);

// A document of a run begun on its output: the painter, and the places of each side's cards with
// the offsets that move them (a back page's are the front's turned over for a run of both sides).
struct BegunRun {
    struct SidePage {
        std::vector<CardPlace> places;
        QPoint offset;
    };
    QPainter* painter = nullptr;
    PageMetrics metrics;
    SidePage front;
    SidePage back;
    const SidePage& Page(Side side) const { return side == Side::Front ? front : back; }
};
// Begins the part of the run on the output, first asking it for both sides of its sheets where
// the part holds both sides of a duplex run. Nothing on success; otherwise why the document
// could not be begun, for the user, and the output aborted when it was begun.
std::optional<QString> BeginRun(PageOutput& output, const PrintRunOptions& options, const QSizeF& faceMm, RunPart part,
                                BegunRun& run);

class QslPrintJob {
public:
    enum class Outcome { Printed, Cancelled, NotStarted, Failed };
    // Called before each card side of a contact the document prints, with its number from 1 and
    // the number of them (the cards times the sides of each the document holds); false cancels
    // the job at once.
    using Progress = std::function<bool(int card, int cards)>;

    static constexpr const char* kDocumentName = "MevQSLPrint";
    // The sides of its design a run of these sides prints, in the order each card's are printed.
    // The check before printing looks at these.
    static std::span<const Side> PrintedSides(Sides sides);

    // The number of contacts sharing a card is limited by the design's contact rows as well as
    // by the options: a design with one row prints one contact a card.
    QslPrintJob(const Design& design, std::vector<const QSO*> contacts, const PrintRunOptions& options = {});

    // The station's details for the station fields a contact lacks; the job keeps the pointer.
    void SetStation(const StationDetails* station) { m_station = station; }

    // The sheets the run takes, and the pages: a sheet's, or two a sheet for both sides.
    int SheetCount() const;
    int PageCount() const;
    // The cards: one per card of contacts, or the blank cards of a design page.
    int CardCount() const;

    // Prints the pages of the part into the output as one document; a cancelled or failed job
    // aborts it.
    Outcome Run(PageOutput& output, const Progress& progress = {}, RunPart part = RunPart::All);
    // What went wrong, for the user, after NotStarted or Failed.
    const QString& FailureText() const { return m_failure; }

private:
    Outcome Fail(Outcome outcome, const QString& text, const QString& reason);
    void DrawCard(QPainter& painter, Side side, const CardPlace& place, std::span<const QSO* const> contacts,
                  CardArtCache& art) const;

    const Design& m_design;
    std::vector<const QSO*> m_contacts;
    PrintRunOptions m_options;
    std::vector<std::span<const QSO* const>> m_cards;  // into m_contacts
    QString m_failure;
    const StationDetails* m_station = nullptr;
};
