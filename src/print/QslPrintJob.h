#pragma once
// The QSL print job: one card per contact, four cards to a page, each card turned by 90 degrees
// onto its place on the page (see CardLayout.h).
//
// Every card is drawn at the device's own resolution through RenderCard, with the painter turned
// and scaled onto the card's place: the card's top edge lies along the place's left edge, as
// RotateBitmap turns a card picture, and lines and text are as sharp as the printer prints.
// What looks the same on every card and draws through pictures is drawn once per job (see
// CardArtCache.h).
//
// Contact i goes to page i / 4, position i % 4; the positions of the last page that no contact
// fills get cards with empty QSO fields. A job without contacts prints one page of four such
// blank cards: the design printed to be filled in by hand. The design is drawn at zoom 1 and
// stays at zoom 1 afterwards; its QSO fields keep their texts, since a contact is bound only
// for drawing.

#include <QString>

#include <functional>
#include <vector>

class Design;
class PageOutput;
class QPainter;
struct QSO;
struct Rect;
class CardArtCache;

class QslPrintJob {
public:
    enum class Outcome { Printed, Cancelled, NotStarted, Failed };
    // Called before each card with its number from 1 and the number of cards; false cancels
    // the job at once.
    using Progress = std::function<bool(int card, int cards)>;

    static constexpr const char* kDocumentName = "MevQSLPrint";

    QslPrintJob(Design& design, std::vector<const QSO*> contacts);

    int PageCount() const;
    // The cards the progress counts: one per contact, or the four blank cards of a design page.
    int CardCount() const;

    // Prints every page into the output; a cancelled or failed job aborts the document.
    Outcome Run(PageOutput& output, const Progress& progress = {});
    // What went wrong, for the user, after NotStarted or Failed.
    const QString& FailureText() const { return m_failure; }

private:
    Outcome Fail(Outcome outcome, const QString& text, const QString& reason);
    void DrawCard(QPainter& painter, const Rect& place, const QSO* contact, const CardArtCache& art) const;

    Design& m_design;
    std::vector<const QSO*> m_contacts;
    QString m_failure;
};
