/*
 * Prints a run of cards: places them on the sheet, groups the contacts into cards and draws the
 * pages one by one on a PageOutput. Run has BeginRun start the document and StockPlaces check the
 * stock against the face and the paper, before any card is drawn. It then walks the pages of
 * RunPages and has DrawCard put one side of one card into its place, with art kept for each side
 * in a CardArtCache. Once begun, a document is left through Finish or Abort.
 */
#include "QslPrintJob.h"

#include "CardArtCache.h"
#include "CardGroups.h"
#include "CardLayout.h"
#include "CardStocks.h"
#include "DuplexPlacement.h"
#include "PageOutput.h"
#include "StockFit.h"
#include "document/Design.h"
#include "document/RenderCard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The card in device pixels as designed, its width along the face's width.
QSize UprightSize(const CardPlace& place)
{
    // On a turned place the card's width runs along the rectangle's height: a place 900 wide and
    // 1400 high gives 1400 by 900.
    return place.Turned() ? QSize(place.rect.Height(), place.rect.Width())
                          : QSize(place.rect.Width(), place.rect.Height());
}

// Sizes for a message: a paper's to a tenth of a millimetre, as sizes given in inches need; a
// printable area's, worked out from device pixels, to the whole millimetre it is exact to.
QSizeF Rounded(const QSizeF& mm, double step)
{
    // With a step of 1, 209.97 becomes 210; with 0.1, 215.9 stays as it is.
    return {std::round(mm.width() / step) * step, std::round(mm.height() / step) * step};
}

QString WithReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
}  // namespace

// Returns what is wrong, in words for the user, or nothing once places is filled. Places is
// emptied first and set only at the end, so it stays empty after a problem. The checks go from the
// stock itself to the face, the paper and the printable area, and the first that fails gives the
// message.
std::optional<QString> StockPlaces(const PageMetrics& page, const PrintRunOptions& options, const QSizeF& faceMm,
                                   std::vector<CardPlace>& places)
{
    places.clear();
    if (std::optional<QString> wrong = CardStocks::Problem(CardStocks::Of(options)))
        return wrong;
    const std::optional<CardStock> fitting = StockFit::ForFace(CardStocks::Of(options), faceMm);
    if (!fitting)
        return StockFit::Misfit(CardStocks::Of(options), faceMm);
    const CardStock& stock = *fitting;
    // Paper smaller than the stock's, set in the print dialog or all the printer has, would cut
    // the far cards off.
    if (!stock.classic && !page.paperMm.isEmpty() && !CardStocks::FitsOn(stock, page.paperMm))
        return QCoreApplication::translate(
                   "QslPrintJob", "The stock \"%1\" is for %2 paper; on the printer's paper of %3 its cards would be "
                                  "cut off.")
            .arg(stock.name, CardStocks::PageText(stock), CardStocks::SizeText(Rounded(page.paperMm, 0.1)));
    std::vector<CardPlace> found = CardPlaces(page, stock, options.fitPrintable);
    const QRectF printable = PrintableMm(page);
    // Asked before the next case, which would otherwise blame the stock for a page that has no
    // area at all.
    if (found.empty() && printable.isEmpty())
        return QCoreApplication::translate("QslPrintJob", "The printer reports a page without size.");
    if (found.empty())
        return QCoreApplication::translate("QslPrintJob",
                                           "The cards of the stock \"%1\" lie outside the printer's printable area.")
            .arg(stock.name);
    // The layouts of old place their cards from the printable area's corner: on a smaller area
    // (four cards on US Letter) the far ones would run off it.
    const auto runsOff = [&page](const CardPlace& place) {
        // A card that ends exactly at the page's last edge still fits; only one that goes beyond
        // it runs off.
        const Rect& r = place.rect;
        return r.left < 0 || r.top < 0 || r.right > page.horzRes || r.bottom > page.vertRes;
    };
    if (stock.classic && std::ranges::any_of(found, runsOff))
        return QCoreApplication::translate(
                   "QslPrintJob", "The cards of the stock \"%1\" do not fit in the printer's printable area of %2 and "
                                  "would be cut off.")
            .arg(stock.name, CardStocks::SizeText(Rounded(printable.size(), 1)));
    places = StockFit::FaceInCells(std::move(found), stock, faceMm);
    return std::nullopt;
}

// The order of calls matters. PrintBothSides has to be asked before Begin, while the page's
// metrics come from the painter's device and so exist only after it. The stock can therefore be
// checked only in a document already begun, which is aborted when the places are wrong.
std::optional<QString> BeginRun(PageOutput& output, const PrintRunOptions& options, const QSizeF& faceMm, RunPart part,
                                BegunRun& run)
{
    // The user turns the sheets of a run one side at a time over as a page of a book.
    SheetFlip flip = SheetFlip::LongEdge;
    // The output is asked only when one run prints both sides of its sheets; otherwise the long
    // edge stands.
    if (options.PrintsBothSides() && !options.OneSideAtATime() && part == RunPart::All) {
        const Result<SheetFlip> both = output.PrintBothSides(options.flip);
        if (!both.Ok())
            return both.Error().Describe();
        // The output's answer counts, not the edge asked for: a printer's settings may have chosen
        // the other, and the backs must be placed for the edge the sheets really turn over.
        flip = *both;
    }
    const Result<QPainter*> begun = output.Begin(QString::fromLatin1(QslPrintJob::kDocumentName));
    if (!begun.Ok())
        return begun.Error().Describe();
    run.painter = *begun;
    run.metrics = MetricsOf(*run.painter->device(), output.PrintableCornerMm(), output.PaperMm());
    if (std::optional<QString> wrong = StockPlaces(run.metrics, options, faceMm, run.front.places)) {
        output.Abort();
        return wrong;
    }
    run.front.offset = OffsetPixels(run.metrics, options.offsetXMm, options.offsetYMm);
    if (options.PrintsBothSides()) {
        run.back.places = DuplexPlacement::Behind(run.front.places, run.metrics, flip);
        run.back.offset = OffsetPixels(run.metrics, options.backOffsetXMm, options.backOffsetYMm);
    } else {
        // A run that does not print both sides uses one set of places and one offset, whichever
        // side it prints.
        run.back = run.front;
    }
    return std::nullopt;
}

QslPrintJob::QslPrintJob(const Design& design, std::vector<const QSO*> contacts, const PrintRunOptions& options)
    : m_design(design), m_contacts(std::move(contacts)), m_options(options)
{
    // Start positions count from 1. On a sheet of four cards 0 becomes 1 and 9 becomes 4, so the
    // first sheet keeps at least one place to print on.
    const int perSheet = CardsPerSheet(m_options);
    m_options.startPosition = std::clamp(m_options.startPosition, 1, perSheet);
    // A card takes no more contacts than the design has rows for, even if the options ask for
    // more. The contacts are held by pointer and must outlive the job.
    m_cards =
        GroupContacts(m_contacts, std::min(m_options.contactsPerCard, DesignContactRows(m_design, m_options.sides)));
}

int QslPrintJob::SheetCount() const { return PagesFor(CardCount(), m_options); }

int QslPrintJob::PageCount() const { return SheetCount() * (m_options.PrintsBothSides() ? 2 : 1); }

int QslPrintJob::CardCount() const
{
    // Without contacts the run is one sheet of blank cards from the start position on: four to a
    // sheet, starting at 3, makes 2 cards.
    return m_cards.empty() ? CardsPerSheet(m_options) - (m_options.startPosition - 1) : int(m_cards.size());
}

QslPrintJob::Outcome QslPrintJob::Fail(Outcome outcome, const QString& text, const QString& reason)
{
    m_failure = WithReason(text, reason);
    return outcome;
}

std::span<const Side> QslPrintJob::PrintedSides(Sides sides)
{
    // The arrays are static because a span only points at them; they must outlive the call.
    static constexpr Side kFront[] = {Side::Front};
    static constexpr Side kBack[] = {Side::Back};
    static constexpr Side kBoth[] = {Side::Front, Side::Back};
    switch (sides) {
    case Sides::Back: return kBack;
    case Sides::Both: return kBoth;
    case Sides::Front: break;
    }
    return kFront;
}

// The failure text is cleared first and set only through Fail, so it is empty after a run that was
// printed or cancelled.
QslPrintJob::Outcome QslPrintJob::Run(PageOutput& output, const Progress& progress, RunPart part)
{
    m_failure.clear();
    const QString notStarted = QCoreApplication::translate("QslPrintJob", "The print job could not be started.");
    if (m_options.sides != Sides::Front && !m_design.HasBack())
        return Fail(Outcome::NotStarted, notStarted,
                    QCoreApplication::translate("QslPrintJob", "The design has no back side to print."));
    BegunRun run;
    if (const std::optional<QString> wrong = BeginRun(output, m_options, m_design.Face().Mm(), part, run))
        return Fail(Outcome::NotStarted, notStarted, *wrong);
    QPainter* painter = run.painter;
    // All places of a page have the same size, and a back's that of its front.
    std::optional<CardArtCache> frontArt;
    std::optional<CardArtCache> backArt;
    // Needs at least one front place, which is why a stock without places has to be refused in
    // BeginRun.
    const QSize cardPixels = UprightSize(run.front.places.front());
    const std::vector<RunPage> pages = RunPages(SheetCount(), m_options, part);

    const int perSheet = int(run.front.places.size());
    const int skipped = m_options.startPosition - 1;
    const int cards = CardCount();
    const int contactCards = int(m_cards.size());
    // Pages for each sheet in this part of the run: 10 pages on 5 sheets make 2. It scales the
    // progress total, and the max keeps a count of no sheets from dividing by zero.
    const int sides = int(pages.size()) / std::max(1, SheetCount());
    int drawn = 0;
    for (size_t index = 0; index < pages.size(); ++index) {
        if (index > 0) {
            if (const Result<> next = output.NewPage(); !next.Ok()) {
                // Since index counts from 0, it is also the number of the page just drawn: when
                // the step to pages[2] fails, the message names page 2.
                output.Abort();
                return Fail(Outcome::Failed,
                            QCoreApplication::translate("QslPrintJob", "Printing failed at page %1 of %2.")
                                .arg(index)
                                .arg(pages.size()),
                            next.Error().Describe());
            }
        }
        const RunPage& page = pages[index];
        std::optional<CardArtCache>& art = page.side == Side::Front ? frontArt : backArt;
        // Made at a side's first page and reused on its later ones, so a side that is not printed
        // costs nothing.
        if (!art)
            art.emplace(m_design, page.side, cardPixels, m_station);
        const BegunRun::SidePage& side = run.Page(page.side);
        for (int position = 0; position < perSheet; ++position) {
            // With four places and start position 3, skipped is 2: the first sheet's places give
            // -2, -1, 0 and 1, of which the negative ones stay empty, and the second sheet begins
            // with card 2.
            const int card = page.sheet * perSheet + position - skipped;
            if (card < 0 || (card >= cards && !m_options.fillLastSheet))
                continue;
            // Blanks that only fill up the last sheet are not counted, as they are not in the
            // total either. Progress is asked before the card is drawn, and false cancels the
            // document.
            if (card < cards && progress && !progress(++drawn, cards * sides)) {
                output.Abort();
                return Outcome::Cancelled;
            }
            // In a run without contacts cards is above zero but contactCards is not, so its cards
            // get an empty span, as the fill-up blanks do.
            const std::span<const QSO* const> contacts =
                card < contactCards ? m_cards[size_t(card)] : std::span<const QSO* const>();
            // Saved and restored around each card, so that the offsets do not add up from card to
            // card.
            painter->save();
            painter->translate(side.offset);
            DrawCard(*painter, page.side, side.places[size_t(position)], contacts, *art);
            painter->restore();
        }
    }
    if (const Result<> finished = output.Finish(); !finished.Ok())
        return Fail(Outcome::Failed,
                    QCoreApplication::translate("QslPrintJob", "Printing failed: the document could not be completed."),
                    finished.Error().Describe());
    return Outcome::Printed;
}

void QslPrintJob::DrawCard(QPainter& painter, Side side, const CardPlace& place, std::span<const QSO* const> contacts,
                           CardArtCache& art) const
{
    painter.save();
    const QSize face = m_design.Face().Pixels();
    // Combined with the painter's transform, not put in its place, which would lose the offset set
    // in Run.
    painter.setTransform(CardOntoPlace(place, face), true);
    // Nothing of a card reaches into its neighbours, however large a damaged design's elements.
    painter.setClipRect(QRectF(QPointF(), face), Qt::IntersectClip);

    RenderOptions live = PrintedCard(contacts, m_station);
    live.side = side;
    const CControlTracker& elements = m_design.GetSide(side).elements;
    const int count = elements.Count();
    for (int i = 0; i < count;) {
        // Elements are drawn in index order, so kept pictures and live elements overlap as in the
        // design. With 0 and 3 kept, the order is picture 0, elements 1 and 2 live, picture 3. A
        // null picture draws nothing, but its element is still done with.
        if (const CardArtCache::Art* once = art.Find(i, contacts)) {
            if (!once->picture.isNull())
                painter.drawImage(once->place, once->picture);
            ++i;
            continue;
        }
        // The run of elements up to the next one drawn once is drawn for this card.
        int end = i + 1;
        // The run includes element i whatever its kind, so one drawn once for which Find gave
        // nothing is still drawn, and the loop moves on. End itself is not part of the run.
        while (end < count && !CardArtCache::DrawnOnce(*elements.At(end)))
            ++end;
        live.from = i;
        live.to = end;
        RenderCard(m_design, painter, live);
        i = end;
    }
    painter.restore();
}
