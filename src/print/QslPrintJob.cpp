#include "QslPrintJob.h"

#include "CardArtCache.h"
#include "CardGroups.h"
#include "CardLayout.h"
#include "CardStocks.h"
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
// The design's pixels onto the card's place on the page. A turned card goes as RotateBitmap turns a
// card by 90 degrees: the card's top edge becomes the place's left edge, its top-right corner the
// place's top-left corner, its width fills the place's height and its height the place's width.
QTransform CardOntoPlace(const CardPlace& place, QSize face)
{
    const Rect& r = place.rect;
    QTransform transform;
    if (!place.turned) {
        transform.translate(r.left, r.top);
        transform.scale(double(r.Width()) / face.width(), double(r.Height()) / face.height());
        return transform;
    }
    transform.translate(r.left, r.bottom);
    transform.rotate(-90);
    transform.scale(double(r.Height()) / face.width(), double(r.Width()) / face.height());
    return transform;
}

// The card in device pixels as designed, its width along the face's width.
QSize UprightSize(const CardPlace& place)
{
    return place.turned ? QSize(place.rect.Height(), place.rect.Width())
                        : QSize(place.rect.Width(), place.rect.Height());
}

// Sizes for a message: a paper's to a tenth of a millimetre, as sizes given in inches need; a
// printable area's, worked out from device pixels, to the whole millimetre it is exact to.
QSizeF Rounded(const QSizeF& mm, double step)
{
    return {std::round(mm.width() / step) * step, std::round(mm.height() / step) * step};
}

QString WithReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
}  // namespace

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
    if (found.empty() && printable.isEmpty())
        return QCoreApplication::translate("QslPrintJob", "The printer reports a page without size.");
    if (found.empty())
        return QCoreApplication::translate("QslPrintJob",
                                           "The cards of the stock \"%1\" lie outside the printer's printable area.")
            .arg(stock.name);
    // The layouts of old place their cards from the printable area's corner: on a smaller area
    // (four cards on US Letter) the far ones would run off it.
    const auto runsOff = [&page](const CardPlace& place) {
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

QslPrintJob::QslPrintJob(const Design& design, std::vector<const QSO*> contacts, const PrintRunOptions& options)
    : m_design(design), m_contacts(std::move(contacts)), m_options(options)
{
    const int perSheet = CardsPerSheet(m_options);
    m_options.startPosition = std::clamp(m_options.startPosition, 1, perSheet);
    m_cards = GroupContacts(m_contacts, std::min(m_options.contactsPerCard, DesignContactRows(m_design, Side::Front)));
}

int QslPrintJob::PageCount() const { return PagesFor(CardCount(), m_options); }

int QslPrintJob::CardCount() const
{
    return m_cards.empty() ? CardsPerSheet(m_options) - (m_options.startPosition - 1) : int(m_cards.size());
}

QslPrintJob::Outcome QslPrintJob::Fail(Outcome outcome, const QString& text, const QString& reason)
{
    m_failure = WithReason(text, reason);
    return outcome;
}

QslPrintJob::Outcome QslPrintJob::Run(PageOutput& output, const Progress& progress)
{
    m_failure.clear();
    const Result<QPainter*> begun = output.Begin(QString::fromLatin1(kDocumentName));
    if (!begun.Ok())
        return Fail(Outcome::NotStarted,
                    QCoreApplication::translate("QslPrintJob", "The print job could not be started."),
                    begun.Error().Describe());
    QPainter* painter = *begun;

    const PageMetrics metrics = MetricsOf(*painter->device(), output.PrintableCornerMm(), output.PaperMm());
    std::vector<CardPlace> places;
    if (const std::optional<QString> wrong = StockPlaces(metrics, m_options, m_design.Face().Mm(), places)) {
        output.Abort();
        return Fail(Outcome::NotStarted,
                    QCoreApplication::translate("QslPrintJob", "The print job could not be started."), *wrong);
    }
    const QPoint offset = OffsetPixels(metrics, m_options.offsetXMm, m_options.offsetYMm);
    // All places of a page have the same size.
    const CardArtCache art(m_design, UprightSize(places.front()));

    const int perSheet = int(places.size());
    const int skipped = m_options.startPosition - 1;
    const int pages = PageCount();
    const int cards = CardCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            if (const Result<> next = output.NewPage(); !next.Ok()) {
                output.Abort();
                return Fail(Outcome::Failed,
                            QCoreApplication::translate("QslPrintJob", "Printing failed at page %1 of %2.")
                                .arg(page)
                                .arg(pages),
                            next.Error().Describe());
            }
        }
        for (int position = 0; position < perSheet; ++position) {
            const int card = page * perSheet + position - skipped;
            if (card < 0 || (card >= cards && !m_options.fillLastSheet))
                continue;
            if (card < cards && progress && !progress(card + 1, cards)) {
                output.Abort();
                return Outcome::Cancelled;
            }
            const std::span<const QSO* const> contacts =
                card < int(m_cards.size()) ? m_cards[size_t(card)] : std::span<const QSO* const>();
            painter->save();
            painter->translate(offset);
            DrawCard(*painter, places[size_t(position)], contacts, art);
            painter->restore();
        }
    }
    if (const Result<> finished = output.Finish(); !finished.Ok())
        return Fail(Outcome::Failed,
                    QCoreApplication::translate("QslPrintJob", "Printing failed: the document could not be completed."),
                    finished.Error().Describe());
    return Outcome::Printed;
}

void QslPrintJob::DrawCard(QPainter& painter, const CardPlace& place, std::span<const QSO* const> contacts,
                           const CardArtCache& art) const
{
    painter.save();
    const QSize face = m_design.Face().Pixels();
    painter.setTransform(CardOntoPlace(place, face), true);
    // Nothing of a card reaches into its neighbours, however large a damaged design's elements.
    painter.setClipRect(QRectF(QPointF(), face), Qt::IntersectClip);

    RenderOptions live = PrintedCard(contacts, m_station);
    const int count = m_design.GetSide(Side::Front).elements.Count();
    for (int i = 0; i < count;) {
        if (const CardArtCache::Art* once = art.Find(i)) {
            if (!once->picture.isNull())
                painter.drawImage(once->place, once->picture);
            ++i;
            continue;
        }
        // The run of elements up to the next one drawn once is drawn for this card.
        int end = i + 1;
        while (end < count && !art.Find(end))
            ++end;
        live.from = i;
        live.to = end;
        RenderCard(m_design, painter, live);
        i = end;
    }
    painter.restore();
}
