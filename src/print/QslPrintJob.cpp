#include "QslPrintJob.h"

#include "CardArtCache.h"
#include "CardLayout.h"
#include "PageOutput.h"
#include "document/Design.h"
#include "document/RenderCard.h"

#include <QPainter>
#include <QTransform>

namespace {
// Card pixels onto the card's place on the page, turned as RotateBitmap turns a card by 90
// degrees: the card's top edge becomes the place's left edge, its top-right corner the place's
// top-left corner. The card's width fills the place's height and its height the place's width.
QTransform CardOntoPlace(const Rect& place)
{
    QTransform transform;
    transform.translate(place.left, place.bottom);
    transform.rotate(-90);
    transform.scale(double(place.Height()) / Design::kCardWidth, double(place.Width()) / Design::kCardHeight);
    return transform;
}

QString WithReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
}  // namespace

QslPrintJob::QslPrintJob(Design& design, std::vector<const QSO*> contacts)
    : m_design(design), m_contacts(std::move(contacts))
{
}

int QslPrintJob::PageCount() const
{
    return std::max(1, (int(m_contacts.size()) + kCardsPerPage - 1) / kCardsPerPage);
}

int QslPrintJob::CardCount() const { return m_contacts.empty() ? kCardsPerPage : int(m_contacts.size()); }

QslPrintJob::Outcome QslPrintJob::Fail(Outcome outcome, const QString& text, const QString& reason)
{
    m_failure = WithReason(text, reason);
    return outcome;
}

QslPrintJob::Outcome QslPrintJob::Run(PageOutput& output, const Progress& progress)
{
    m_failure.clear();
    m_design.SetZoom(1);
    QPainter* painter = output.Begin(QString::fromLatin1(kDocumentName));
    if (!painter)
        return Fail(Outcome::NotStarted, QStringLiteral("The print job could not be started."), output.ErrorString());

    const QPaintDevice& device = *painter->device();
    const std::vector<Rect> places = CardPositions({device.width(), device.height(), device.widthMM(), device.heightMM()});
    if (places.empty()) {
        output.Abort();
        return Fail(Outcome::NotStarted, QStringLiteral("The print job could not be started."),
                    QStringLiteral("The printer reports a page without size."));
    }
    // All four places of a page have the same size.
    const CardArtCache art(m_design, QSize(places.front().Height(), places.front().Width()));

    const int pages = PageCount();
    const int cards = CardCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !output.NewPage()) {
            const QString reason = output.ErrorString();
            output.Abort();
            return Fail(Outcome::Failed, QStringLiteral("Printing failed at page %1 of %2.").arg(page).arg(pages), reason);
        }
        for (int position = 0; position < kCardsPerPage; ++position) {
            const int card = page * kCardsPerPage + position;
            if (card < cards && progress && !progress(card + 1, cards)) {
                output.Abort();
                return Outcome::Cancelled;
            }
            const QSO* contact = card < int(m_contacts.size()) ? m_contacts[size_t(card)] : nullptr;
            DrawCard(*painter, places[size_t(position)], contact, art);
        }
    }
    if (!output.Finish())
        return Fail(Outcome::Failed, QStringLiteral("Printing failed: the document could not be completed."),
                    output.ErrorString());
    return Outcome::Printed;
}

void QslPrintJob::DrawCard(QPainter& painter, const Rect& place, const QSO* contact, const CardArtCache& art) const
{
    painter.save();
    painter.setTransform(CardOntoPlace(place), true);
    // Nothing of a card reaches into its neighbours, however large a damaged design's elements.
    painter.setClipRect(QRectF(0, 0, Design::kCardWidth, Design::kCardHeight), Qt::IntersectClip);

    RenderOptions live;
    live.printing = true;
    live.bindContact = true;
    live.contact = contact;
    const int count = m_design.Elements().Count();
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
