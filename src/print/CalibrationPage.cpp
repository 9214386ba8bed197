/*
 * Prints the calibration sheet as a small print job of its own: BeginRun readies the output, each
 * page that RunPages gives for the requested part is drawn, and Finish completes the document. A
 * page is drawn in device pixels under one shift by its side's offset: first every place's outline
 * and scales, clipped to that place, then a note in the first place. Whatever stops the run leaves
 * its text in m_failure beside the outcome returned.
 */
#include "CalibrationPage.h"

#include "CardLayout.h"
#include "CardStocks.h"
#include "PageOutput.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

// Ticks every millimetre, longer every 5 and with the centimetres numbered every 10.
void DrawScale(QPainter& painter, const QRectF& place, double pixelsPerMmX, double pixelsPerMmY, const QFont& font)
{
    // Ticks on the top edge run downwards, so their length uses the vertical density while their
    // spacing uses the horizontal one; the left edge swaps the two. Lengths are 1.5 mm, 3 mm at
    // every fifth and 4.5 mm at every tenth.
    const double tick = 1.5 * pixelsPerMmY;
    painter.setFont(font);
    // Only whole millimetres are counted: a place 88.9 mm wide gets ticks 0 to 88 and the numbers
    // 1 to 8.
    const int acrossMm = int(place.width() / pixelsPerMmX);
    for (int mm = 0; mm <= acrossMm; ++mm) {
        // Each position is worked out from the edge rather than from the previous tick, so
        // rounding does not add up along the scale.
        const double x = place.left() + mm * pixelsPerMmX;
        const double length = mm % 10 == 0 ? 3 * tick : mm % 5 == 0 ? 2 * tick : tick;
        painter.drawLine(QPointF(x, place.top()), QPointF(x, place.top() + length));
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(QPointF(x + 0.5 * pixelsPerMmX, place.top() + 3 * tick), QString::number(mm / 10));
    }
    const double tickX = 1.5 * pixelsPerMmX;
    const int downMm = int(place.height() / pixelsPerMmY);
    for (int mm = 0; mm <= downMm; ++mm) {
        const double y = place.top() + mm * pixelsPerMmY;
        const double length = mm % 10 == 0 ? 3 * tickX : mm % 5 == 0 ? 2 * tickX : tickX;
        painter.drawLine(QPointF(place.left(), y), QPointF(place.left() + length, y));
        // The baseline lies 1.2 mm below the tick, so that the digits stand beside it rather than
        // on top of it.
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(QPointF(place.left() + 3.3 * tickX, y + 1.2 * pixelsPerMmY), QString::number(mm / 10));
    }
}

// The note in the first card's place, beside its scales: as large as the place takes it, from
// 2.5 mm down to 1.5 mm, and without its explanation where even that is too large (a small
// label's place), so that the stock and the offsets are always read whole.
void DrawNote(QPainter& painter, const QRectF& first, double perMmX, double perMmY, const QStringList& paragraphs)
{
    constexpr double kLargestMm = 2.5;
    constexpr double kSmallestMm = 1.5;
    constexpr double kStepMm = 0.1;
    // Clear of the scales and their numbers, which reach some 7 mm in, and of the place's far
    // edges; a card's place has room to spare.
    const bool roomy = first.width() > 60 * perMmX && first.height() > 60 * perMmY;
    // A place of 140 by 90 mm leaves the note 120 by 70 mm; one of 70 by 36 mm is not roomy and
    // leaves 60 by 26 mm.
    const double inset = roomy ? 15 : 8;
    const double far = roomy ? 5 : 2;
    const QRectF note = first.adjusted(inset * perMmX, inset * perMmY, -far * perMmX, -far * perMmY);
    QFont font = painter.font();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // All sizes are tried with the full text before the explanation is dropped, so small print is
    // preferred to a shorter note.
    for (const qsizetype kept : {paragraphs.size(), qsizetype(1)}) {
        const QString text = paragraphs.mid(0, kept).join(QStringLiteral("\n\n"));
        // Repeated subtraction of 0.1 can end a hair below 1.5; the tolerance keeps that last size
        // from being skipped.
        for (double mm = kLargestMm; mm >= kSmallestMm - 1e-9; mm -= kStepMm) {
            // Font sizes are whole pixels and must be above 0. At 4 pixels a millimetre, 2.5 mm
            // and 2.4 mm both give 10.
            font.setPixelSize(std::max(1, int(std::lround(mm * perMmY))));
            painter.setFont(font);
            const QRectF needed = painter.boundingRect(note, flags, text);
            // The first paragraph at the smallest size is drawn even where it does not fit, so the
            // loops never end without a note. Half a step of slack recognises that size despite
            // rounding.
            if ((needed.height() <= note.height() && needed.width() <= note.width()) ||
                (kept == 1 && mm < kSmallestMm + kStepMm / 2)) {
                painter.drawText(note, flags, text);
                return;
            }
        }
    }
}

// The layouts of old by their cards a page, as these pages always said; any other stock by name.
QString StockWords(const CardStock& stock)
{
    if (!stock.classic)
        return stock.name;
    return *stock.classic == SheetLayout::FourUp ? QCoreApplication::translate("CalibrationPage", "4 cards per page")
                                                 : QCoreApplication::translate("CalibrationPage", "1 card per page");
}

}  // namespace

QslPrintJob::Outcome CalibrationPage::Run(PageOutput& output, RunPart part)
{
    // A second run of the same object must not show the text of an earlier failure.
    m_failure.clear();
    BegunRun run;
    if (const std::optional<QString> wrong = BeginRun(output, m_options, m_faceMm, part, run)) {
        m_failure = QCoreApplication::translate("CalibrationPage", "The print job could not be started.") +
                    QLatin1Char('\n') + *wrong;
        return QslPrintJob::Outcome::NotStarted;
    }
    const std::vector<RunPage> pages = RunPages(1, m_options, part);
    for (size_t index = 0; index < pages.size(); ++index) {
        // NewPage is called only between pages; the first page is drawn on what BeginRun has set
        // up.
        if (index > 0) {
            if (const Result<> next = output.NewPage(); !next.Ok()) {
                output.Abort();
                // The number is that of the last page drawn: when the second of two pages cannot
                // begin, index is 1 and the text says page 1 of 2.
                m_failure = QCoreApplication::translate("CalibrationPage", "Printing failed at page %1 of %2.")
                                .arg(index)
                                .arg(pages.size()) +
                            QLatin1Char('\n') + next.Error().Describe();
                return QslPrintJob::Outcome::Failed;
            }
        }
        DrawPage(*run.painter, run.metrics, run.Page(pages[index].side), pages[index].side);
    }
    // Drawing every page is not yet success: the output can still fail while completing the
    // document, so Printed is returned only after this check.
    if (const Result<> finished = output.Finish(); !finished.Ok()) {
        m_failure =
            QCoreApplication::translate("CalibrationPage", "Printing failed: the document could not be completed.") +
            QLatin1Char('\n') + finished.Error().Describe();
        return QslPrintJob::Outcome::Failed;
    }
    return QslPrintJob::Outcome::Printed;
}

void CalibrationPage::DrawPage(QPainter& painter, const PageMetrics& metrics, const BegunRun::SidePage& page,
                               Side side) const
{
    // The cards' own density, so that the scales measure true millimetres wherever they lie.
    const double perMmX = PixelsPerMm(metrics).width();
    // Kept apart from the horizontal density because a device may differ in the two: at 600 by 300
    // dpi a millimetre is about 23.6 pixels across and 11.8 down.
    const double perMmY = PixelsPerMm(metrics).height();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, int(std::lround(2.5 * perMmY))));

    // Paired with the restore at the end, so that this page's shift is not added to the next
    // one's.
    painter.save();
    painter.translate(page.offset);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // 0.2 mm in whole pixels, and at least one: 11.8 pixels a millimetre give 2.36, rounded to 2.
    const double pen = std::max(1.0, std::round(0.2 * perMmX));
    painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (const CardPlace& place : page.places) {
        const QRectF box(place.rect.left, place.rect.top, place.rect.Width(), place.rect.Height());
        // The outline's outer edge is the card's edge, and nothing of a card's scale reaches into
        // its neighbour 5 pixels away.
        painter.save();
        // The clip must be undone after each card: intersected with the next card's box, it would
        // leave nothing to draw in.
        painter.setClipRect(box, Qt::IntersectClip);
        // A pen paints half its width to either side of its path, so the path is moved in by that
        // half: a pen of 2 moves it 1 pixel.
        painter.drawRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        DrawScale(painter, box, perMmX, perMmY, font);
        painter.restore();
    }
    // The page must have at least one place, since front() needs an element.
    const Rect& corner = page.places.front().rect;
    const QRectF first(corner.left, corner.top, corner.Width(), corner.Height());
    const QString stock = StockWords(CardStocks::Of(m_options));
    // A back page in a run that does not print both sides gets the front's wording and the printer
    // offsets.
    const bool back = side == Side::Back && m_options.PrintsBothSides();
    // The order of the paragraphs matters: DrawNote keeps only the first when space is short, so
    // the stock and offsets belong there and the explanation second.
    DrawNote(
        painter, first, perMmX, perMmY,
        back ? QStringList{QCoreApplication::translate(
                               "CalibrationPage", "Calibration page, back, %1.\nBack offsets: %2 mm right, %3 mm down.")
                               .arg(stock)
                               .arg(m_options.backOffsetXMm, 0, 'f', 1)
                               .arg(m_options.backOffsetYMm, 0, 'f', 1),
                           QCoreApplication::translate(
                               "CalibrationPage",
                               "Held against the light, each outline of this side should lie on its outline "
                               "of the front. One printed some millimetres too far right or down on this side "
                               "needs that much less back offset; too far left or up, that much more. Then print "
                               "this page again.")}
             : QStringList{
                   QCoreApplication::translate("CalibrationPage",
                                               "Calibration page, %1.\nPrinter offsets: %2 mm right, %3 mm down.")
                       .arg(stock)
                       .arg(m_options.offsetXMm, 0, 'f', 1)
                       .arg(m_options.offsetYMm, 0, 'f', 1),
                   QCoreApplication::translate(
                       "CalibrationPage", "The scales count millimetres from each card's top left corner. An outline "
                                          "printed some millimetres too far right or down on the card stock needs that "
                                          "much less offset; too far left or up, that much more. Then print this page "
                                          "again.")});
    painter.restore();
}
