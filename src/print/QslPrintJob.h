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
// is drawn once per job (see CardArtCache.h). The printer offsets move everything on the page.
//
// Cards fill the positions of the pages in order, starting at the start position of the first
// page; the positions before it stay untouched, and the positions of the last page that no
// card fills get cards with empty QSO fields, unless the options leave them untouched too. A job without contacts
// prints one page of blank cards: the design printed to be filled in by hand. The job only reads the design, which must
// be shown at zoom 1 (the print commands set it): the card's pixels are the printed card's. Its QSO fields keep their
// texts, since a contact is bound only for drawing.

#include "document/DesignSide.h"
#include "document/PrintRunOptions.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class Design;
class PageOutput;
class QPainter;
struct CardPlace;
struct PageMetrics;
struct QSO;
struct StationDetails;
class CardArtCache;

// The places of a face of that size on the run's stock (see StockFit.h), or why
// its cards cannot be printed there: the stock does not print or its cells do not take the face,
// the paper is smaller than its cells, its cards lie outside the printable area, or the cards of
// a layout of old run off it.
std::optional<QString> StockPlaces(const PageMetrics& page, const PrintRunOptions& options, const QSizeF& faceMm,
                                   std::vector<CardPlace>& places);

class QslPrintJob {
public:
    enum class Outcome { Printed, Cancelled, NotStarted, Failed };
    // Called before each card with its number from 1 and the number of cards; false cancels
    // the job at once.
    using Progress = std::function<bool(int card, int cards)>;

    static constexpr const char* kDocumentName = "MevQSLPrint";
    // The sides of its design a run prints: every card's front. The check before printing looks
    // at these.
    static constexpr Side kPrintedSides[] = {Side::Front};

    // The number of contacts sharing a card is limited by the design's contact rows as well as
    // by the options: a design with one row prints one contact a card.
    QslPrintJob(const Design& design, std::vector<const QSO*> contacts, const PrintRunOptions& options = {});

    // The station's details for the station fields a contact lacks; the job keeps the pointer.
    void SetStation(const StationDetails* station) { m_station = station; }

    int PageCount() const;
    // The cards the progress counts: one per card of contacts, or the blank cards of a design
    // page.
    int CardCount() const;

    // Prints every page into the output; a cancelled or failed job aborts the document.
    Outcome Run(PageOutput& output, const Progress& progress = {});
    // What went wrong, for the user, after NotStarted or Failed.
    const QString& FailureText() const { return m_failure; }

private:
    Outcome Fail(Outcome outcome, const QString& text, const QString& reason);
    void DrawCard(QPainter& painter, const CardPlace& place, std::span<const QSO* const> contacts,
                  CardArtCache& art) const;

    const Design& m_design;
    std::vector<const QSO*> m_contacts;
    PrintRunOptions m_options;
    std::vector<std::span<const QSO* const>> m_cards;  // into m_contacts
    QString m_failure;
    const StationDetails* m_station = nullptr;
};
