// Card stocks: where each stock's cells fall on its paper, fitting cards into the printable area,
// the stocks that cannot print, runs on the stocks, and the file of the user's own stocks.

#include "ContactPointers.h"
#include "HostileFiles.h"
#include "ImagePages.h"
#include "Said.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ControlRect.h"
#include "print/CardLayout.h"
#include "print/CardStockFile.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "qso/Qsos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Checks the geometry, printing and storage of card stocks, mostly in slots fed by rows from a
// partner slot ending in _data. The geometry tests hand a stock and page metrics to CardPlaces or
// FitScale and compare the answer with figures worked out by hand. The printing tests run a
// QslPrintJob with a black card into images or a PDF and look at the ink, the outcome and the
// failure text. The file tests put bytes or stocks into a temporary folder and read them back
// through CardStockFile or CardStockList. The slots share helpers but no state. Declaring the
// metatype lets a CardStock travel in a column of a test row.
Q_DECLARE_METATYPE(CardStock)

namespace {

// Finds a stock by the beginning of its name, case and all; the first match in the list wins, so a
// prefix must be long enough to tell "A4, 3" from "A4, 4". The reference points into the built-in
// list, so a test that changes a stock takes a copy first.
const CardStock& BuiltIn(const char* start)
{
    for (const CardStock& stock : CardStocks::BuiltIn())
        if (stock.name.startsWith(QString::fromUtf8(start)))
            return stock;
    // qFatal ends the process, so a mistyped prefix stops the whole test program here and no
    // return has to follow.
    qFatal("no built-in stock %s", start);
}

// The page of the stock's PDF at dpi, as the print job measures it.
PageMetrics PdfPage(const CardStock& stock, int dpi)
{
    const QPageLayout layout = PdfFileOutput::ForStock(stock);
    const QRect pixels = layout.paintRectPixels(dpi);
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    // The size in millimetres is rounded to whole ones, while the density and the printable area's
    // corner keep their fractions; positions worked out from the corner therefore do not suffer
    // from the rounding.
    return {pixels.width(), pixels.height(), int(std::lround(mm.width())), int(std::lround(mm.height())), double(dpi),
            double(dpi),    mm.topLeft()};
}

// Rect's right and bottom lie one past the last pixel, but a QRect made of two points includes
// both. Without the -1 a card from 225 to 2325 would come out 2101 pixels wide instead of 2100,
// and cards that merely touch would seem to overlap.
QRect ToQRect(const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// A stock without a problem, which tests spoil in one respect at a time. Its cells reach 10 + 95 +
// 90 = 195 mm of the 210 across and 5 + 145 + 140 = 290 mm of the 297 down, so there is little
// room: changing a margin, pitch or count here can turn other rows' expected messages into
// different ones.
CardStock Valid()
{
    CardStock stock;
    stock.name = QStringLiteral("Test");
    stock.pageMm = {210, 297};
    stock.cellMm = {90, 140};
    stock.columns = 2;
    stock.rows = 2;
    stock.marginMm = {10, 5};
    stock.pitchMm = {95, 145};
    stock.turned = true;
    return stock;
}

// Covers the whole card with one filled box, so that a printed card is dark at its middle and an
// empty cell stays light, however the card is turned or shrunk.
void BlackCard(Design& design)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = {0, 0, Design::kCardWidth, Design::kCardHeight};
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = 0x000000;
    box->_Properties.LineColor = 0x000000;
    design.AddWithoutHistory(std::move(box));
    design.SetZoom(1);
}

// Dark means a grey value in the lowest quarter of 0 to 255, which leaves room for softened edges.
// The point is not checked against the image, so it must lie within the page.
bool Dark(const QImage& page, QPoint p) { return qGray(page.pixel(p)) < 64; }

}  // namespace

// Qt Test calls each private slot as a test of its own, once for each row when a partner named
// with _data fills a table. The class has no fields: a slot builds its own stocks, designs and
// folders, so it can be run alone.
class TestCardStocks : public QObject {
    Q_OBJECT

private slots:
    // Every built-in stock at 300 and 600 dpi on its own PDF paper: each card on loose paper lies
    // within the printable area and every other one on the paper at its full size, no two
    // overlap, the stock's cells all fit one page, and a card keeps its proportions.
    void everyBuiltInStockPrintsWholeCards_data()
    {
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<int>("dpi");
        for (const CardStock& stock : CardStocks::BuiltIn())
            for (const int dpi : {300, 600})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 dpi").arg(stock.name).arg(dpi))) << stock << dpi;
    }
    void everyBuiltInStockPrintsWholeCards()
    {
        QFETCH(CardStock, stock);
        QFETCH(int, dpi);
        QCOMPARE(CardStocks::Problem(stock), std::nullopt);
        const PageMetrics page = PdfPage(stock, dpi);
        // The last argument asks for fitting into the printable area; whether a stock really
        // shrinks is then up to its kind, which the branches on MayShrink below follow.
        const std::vector<CardPlace> places = CardPlaces(page, stock, true);
        QCOMPARE(int(places.size()), stock.CellsPerPage());
        const QRect printable(0, 0, page.horzRes, page.vertRes);
        // The paper, from the printable area's corner.
        const QSizeF perMm = PixelsPerMm(page);
        // Pixels count from the printable area's corner, so the paper begins at negative
        // coordinates. Floor, ceil and the extra pixel widen it slightly so that a card's rounded
        // edge does not fail the check: a border of 5 mm at 300 dpi is 59.06 pixels, and the paper
        // then starts at -60.
        const QRect paper(QPoint(int(std::floor(-page.printableCornerMm.x() * perMm.width())),
                                 int(std::floor(-page.printableCornerMm.y() * perMm.height()))),
                          QSize(int(std::ceil(stock.pageMm.width() * perMm.width())) + 1,
                                int(std::ceil(stock.pageMm.height() * perMm.height())) + 1));
        // Empty when the stock has no form for the face of a card. Its places are then still
        // checked for their position and size, but the checks on overlap and on a card's
        // proportions are left out for it.
        const std::optional<CardStock> forCard = StockFit::ForFace(stock, StockFit::CardFaceMm());
        for (size_t i = 0; i < places.size(); ++i) {
            const QRect card = ToQRect(places[i].rect);
            QVERIFY2((CardStocks::MayShrink(stock) ? printable : paper).contains(card),
                     qPrintable(QStringLiteral("card %1 leaves the printable area").arg(i)));
            if (!CardStocks::MayShrink(stock)) {
                const QRectF cell = CellMm(stock, int(i));
                // The two edges of a card are each rounded to a whole pixel, so its size may be
                // off by one pixel in all, but not by more.
                QVERIFY(std::abs(card.width() - cell.width() * perMm.width()) <= 1);
                QVERIFY(std::abs(card.height() - cell.height() * perMm.height()) <= 1);
            }
            if (!forCard)
                continue;
            // Comparing with the earlier places alone meets each pair once. Cards that share an
            // edge pass, because one ends on the pixel before the next begins.
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(!card.intersects(ToQRect(places[j].rect)),
                         qPrintable(QStringLiteral("cards %1 and %2").arg(j).arg(i)));
            // A turned card has its width running down the page, so the sides are swapped before
            // the ratio is compared with the design's.
            const double across = places[i].Turned() ? card.height() : card.width();
            const double down = places[i].Turned() ? card.width() : card.height();
            const double designed = double(Design::kCardWidth) / Design::kCardHeight;
            // The tolerance is relative, 1.1 percent of the designed proportion, so it means the
            // same at 300 and at 600 dpi.
            QVERIFY2(std::abs(across / down / designed - 1) <= 0.011, qPrintable(QString::number(across / down)));
        }
    }

    // The cells in device pixels, by hand: millimetres from the paper's edge, less the
    // printable area's corner, at the device's density; fitted cards shrink about their middle.
    void cellsInDevicePixels_data()
    {
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<PageMetrics>("page");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QList<QRect>>("cards");
        // The perforated cards on loose paper, which may shrink.
        CardStock letter = BuiltIn("US Letter");
        // Only the copy changes its kind; the built-in Letter stock, which other tests use, stays
        // as it is.
        letter.kind = StockKind::LoosePaper;
        // At 600 dpi 9.525 mm are 225 px, 98.425 mm 2325 px, 117.475 mm 2775 px, 139.7 mm 3300 px.
        QTest::newRow("Letter, borderless, 600 dpi")
            << letter << PageMetrics{5100, 6600, 216, 279, 600, 600, {}} << true
            << QList<QRect>{QRect(QPoint(225, 0), QPoint(2324, 3299)), QRect(QPoint(2775, 0), QPoint(4874, 3299)),
                            QRect(QPoint(225, 3300), QPoint(2324, 6599)),
                            QRect(QPoint(2775, 3300), QPoint(4874, 6599))};
        // A border of a quarter inch: the printable area's corner is the origin, and cards are
        // shrunk to (69.85 - 6.35) / 69.85 = 10/11 of their size about their middle.
        const auto fitted = [](double leftMm, double topMm) {
            // The middle is found on the full-size cell, because shrinking keeps it in place. For
            // the first card that is 9.525 + 44.45 = 53.975 mm across and 69.85 mm down.
            const double middleX = leftMm + 88.9 / 2;
            const double middleY = topMm + 139.7 / 2;
            // Subtracting 6.35 mm moves the origin from the paper's edge to the printable area's
            // corner; 600 / 25.4 makes about 23.62 pixels of a millimetre.
            const auto px = [](double mm) { return int(std::round((mm - 6.35) * 600 / 25.4)); };
            // For the first card the top is 69.85 - 63.5 = 6.35 mm, exactly on the printable edge
            // and so pixel 0, and the left is 53.975 - 40.409 = 13.566 mm, which gives pixel 170.
            // The right and bottom lose one pixel because QRect includes its last point.
            return QRect(QPoint(px(middleX - 88.9 / 2 * 10 / 11), px(middleY - 139.7 / 2 * 10 / 11)),
                         QPoint(px(middleX + 88.9 / 2 * 10 / 11) - 1, px(middleY + 139.7 / 2 * 10 / 11) - 1));
        };
        QTest::newRow("Letter, quarter-inch border, 600 dpi, fitted")
            << letter << PageMetrics{4800, 6300, 203, 267, 600, 600, {6.35, 6.35}} << true
            << QList<QRect>{fitted(9.525, 0), fitted(117.475, 0), fitted(9.525, 139.7), fitted(117.475, 139.7)};
        // Not fitted: full size, reaching past the printable area's top.
        QTest::newRow("Letter, 5 mm border, 300 dpi, full size")
            << letter << PageMetrics{2432, 3182, 206, 269, 300, 300, {5, 5}} << false
            << QList<QRect>{QRect(QPoint(53, -59), QPoint(1102, 1590)), QRect(QPoint(1328, -59), QPoint(2377, 1590)),
                            QRect(QPoint(53, 1591), QPoint(1102, 3240)), QRect(QPoint(1328, 1591), QPoint(2377, 3240))};
        // A printable area whose corner lies beyond a card's middle: no factor brings it in.
        QTest::newRow("Letter, border past the middle")
            << letter << PageMetrics{900, 900, 76, 76, 300, 300, {80, 80}} << true << QList<QRect>{};
        // A page without a width has no places at all, even though its height and density are
        // usable.
        QTest::newRow("no size") << letter << PageMetrics{0, 3300, 216, 279, 300, 300, {}} << true << QList<QRect>{};
    }
    void cellsInDevicePixels()
    {
        QFETCH(CardStock, stock);
        QFETCH(PageMetrics, page);
        QFETCH(bool, fit);
        QFETCH(QList<QRect>, cards);
        QList<QRect> placed;
        for (const CardPlace& place : CardPlaces(page, stock, fit)) {
            // The Letter stock's cells are higher than wide, so its cards must be turned in each
            // row. The rows that expect no cards skip this loop and are decided by the comparison
            // below.
            QVERIFY(place.Turned());
            placed << ToQRect(place.rect);
        }
        // The order counts as well as the rectangles: cells go from left to right and then down,
        // which is the order in which contacts are dealt to them.
        QCOMPARE(placed, cards);
    }

    void fitScale_data()
    {
        QTest::addColumn<QRectF>("printable");
        QTest::addColumn<double>("scale");
        // The Letter stock's cells begin at the very top of the paper and end at its bottom, 2 x
        // 139.7 = 279.4 mm, so only a printable area of the full height leaves them at full size.
        QTest::newRow("the whole paper") << QRectF(0, 0, 215.9, 279.4) << 1.0;
        // The height decides here: from a card's middle to its top are 69.85 mm, of which 5 are
        // lost, giving about 0.928. The sides do not matter, as the cells start at 9.525 mm and
        // end at 206.375 mm, within the border.
        QTest::newRow("5 mm all round") << QRectF(5, 5, 205.9, 269.4) << (69.85 - 5) / 69.85;
        // From the first card's middle at 53.975 mm to the printable edge at 20 mm are 33.975 mm,
        // where half a card needs 44.45; the factor is about 0.764. One factor serves the whole
        // stock, so the card nearest the border sets it for the others.
        QTest::newRow("only the left side far in") << QRectF(20, 0, 195.9, 279.4) << (9.525 + 44.45 - 20) / 44.45;
        // The factor comes out negative, about -0.136, and is not clamped to zero. That sign is
        // how an area that misses a card's middle can be told from one that merely shrinks it.
        QTest::newRow("past the first card's middle") << QRectF(60, 0, 100, 279.4) << (53.975 - 60) / 44.45;
    }
    void fitScale()
    {
        QFETCH(QRectF, printable);
        QFETCH(double, scale);
        QVERIFY(std::abs(FitScale(BuiltIn("US Letter"), printable) - scale) < 1e-9);
    }

    void stocksThatCannotPrint_data()
    {
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<QString>("says");
        // Each row starts again from Valid() and breaks one rule, so that the message can come
        // from that rule alone. The second column holds a fragment of the message, not the whole
        // of it.
        CardStock stock = Valid();
        // A name of blanks counts as no name.
        stock.name = QStringLiteral("  ");
        QTest::newRow("no name") << stock << "needs a name";
        stock = Valid();
        stock.cellMm = {0, 140};
        QTest::newRow("no cell width") << stock << "cells need a width";
        stock = Valid();
        stock.pageMm = {-210, 297};
        QTest::newRow("negative page") << stock << "page needs a width";
        stock = Valid();
        stock.rows = 0;
        QTest::newRow("no rows") << stock << "at least one column";
        stock = Valid();
        stock.cellMm = {6.3, 9.9};
        QTest::newRow("cells of a few mm")
            << stock << "cells of 6.3 x 9.9 mm are too small for a card, which is at least 10";
        stock = Valid();
        stock.pageMm = {3000, 297};
        QTest::newRow("a page of 3 m") << stock << "the page is at most 2000 mm wide and high";
        stock = Valid();
        // The grid is chosen so that nothing but the count is wrong: the cells touch without
        // overlapping and reach 10 + 110 x 10 = 1110 mm of 1200 across and 5 + 10 x 15.72 = 162.2
        // mm of 420 down.
        stock.cellMm = {10, 15.72};
        stock.pitchMm = {10, 15.72};
        stock.pageMm = {1200, 420};
        stock.columns = 110;
        stock.rows = 10;
        QTest::newRow("1,100 cells") << stock << "1100 cells are more than the 1000";
        stock = Valid();
        stock.name = QStringLiteral("Two\nlines");
        QTest::newRow("a line break in the name") << stock << "holds the control character U+000A";
        stock = Valid();
        // A pitch of 85 mm under cells 90 mm wide makes neighbours overlap by 5 mm, although the
        // grid as a whole still ends at 185 mm, well on the page.
        stock.pitchMm = {85, 145};
        QTest::newRow("cells over one another") << stock << "lie over one another";
        stock = Valid();
        // The right edge is 30 + 95 + 90 = 215 mm, 5 beyond the paper, while the height stays at
        // 290 mm; the message gives both figures.
        stock.marginMm = {30, 5};
        QTest::newRow("off the right edge")
            << stock << "the cells reach 215 by 290 mm, beyond the page of 210 x 297 mm";
        stock = Valid();
        // A third row would end at 5 + 2 x 145 + 140 = 435 mm on a page 297 mm high.
        stock.rows = 3;
        QTest::newRow("off the bottom") << stock << "beyond the page";
        stock = Valid();
        stock.marginMm = {-1, 5};
        QTest::newRow("negative margin") << stock << "margins are 0 mm or more";
    }
    void stocksThatCannotPrint()
    {
        QFETCH(CardStock, stock);
        QFETCH(QString, says);
        const std::optional<QString> problem = CardStocks::Problem(stock);
        // A failed QVERIFY leaves the slot, so the lines below may read the optional's value.
        QVERIFY(problem);
        QVERIFY2(problem->contains(says), qPrintable(*problem));

        // A run on such a stock prints nothing rather than cut cards.
        Design design;
        BlackCard(design);
        PrintRunOptions options;
        options.stock = stock;
        ImagePages output({210, 297}, {210, 297});
        // The list of contacts is empty, which by itself does not stop a run:
        // runsRefusePaperThatCutsCards prints with one. The refusal therefore comes from the
        // stock.
        QslPrintJob job(design, {}, options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::NotStarted);
        // The output must be told as well as the caller, so that a device already handed to the
        // job does not wait for pages.
        QVERIFY(output.aborted);
        QVERIFY(job.FailureText().contains(says));
    }

    // The A4 stock given as a stock prints what the four-card layout always did, pixel for pixel.
    void theA4StockIsTheFourCardLayout()
    {
        Design design;
        BlackCard(design);
        std::vector<QSO> log(3);
        PrintRunOptions byLayout;
        byLayout.startPosition = 2;
        // The options are copied before the stock is set, so the two runs differ in nothing else.
        // Three contacts from position 2 take cells 2, 3 and 4 of a single sheet.
        PrintRunOptions byStock = byLayout;
        byStock.stock = BuiltIn("A4, 4");
        // 1240 by 1754 pixels on 210 by 297 mm are about 150 dpi. Both outputs must have the same
        // size, or the pages could not compare equal.
        ImagePages one({1240, 1754}, {210, 297});
        ImagePages other({1240, 1754}, {210, 297});
        QCOMPARE(QslPrintJob(design, Pointers(log), byLayout).Run(one), QslPrintJob::Outcome::Printed);
        QCOMPARE(QslPrintJob(design, Pointers(log), byStock).Run(other), QslPrintJob::Outcome::Printed);
        QCOMPARE(other.pages, one.pages);
        QCOMPARE(PdfFileOutput::ForStock(BuiltIn("A4, 4")), PdfFileOutput::A4());
        QCOMPARE(PdfFileOutput::ForStock(BuiltIn("Postcard")), PdfFileOutput::Postcard());
    }

    // Three cards one above the other: the run starts at the start position and fills the
    // pages down.
    void startPositionsOnTheThreeCardStock_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QList<QList<bool>>>("inked");
        // Each inner list is a page, with one entry per cell from the top down. Two contacts leave
        // the third cell free, and it is expected dark too, because a blank card still prints the
        // design's black box.
        QTest::newRow("from 1, 2 cards, blank filled") << 1 << 2 << true << QList<QList<bool>>{{true, true, true}};
        // The first page skips its top cell and takes two cards; the other two start at the top of
        // the second page, whose last cell stays empty because filling is off.
        QTest::newRow("from 2, 4 cards") << 2 << 4 << false
                                         << QList<QList<bool>>{{false, true, true}, {true, true, false}};
        QTest::newRow("from 3, 1 card") << 3 << 1 << false << QList<QList<bool>>{{false, false, true}};
    }
    void startPositionsOnTheThreeCardStock()
    {
        QFETCH(int, start);
        QFETCH(int, cards);
        QFETCH(bool, fill);
        QFETCH(QList<QList<bool>>, inked);
        Design design;
        BlackCard(design);
        std::vector<QSO> log(size_t(cards), QSO{});
        PrintRunOptions options;
        options.stock = BuiltIn("A4, 3");
        options.startPosition = start;
        options.fillLastSheet = fill;
        // 100 dpi, borderless.
        ImagePages output({827, 1169}, {210, 297});
        QslPrintJob job(design, Pointers(log), options);
        // The number of pages is asked before the run, so it must follow from the start position
        // and the number of cards alone.
        QCOMPARE(job.PageCount(), int(inked.size()));
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        // The number of pages is settled before the loop, which indexes the printed pages by the
        // expected ones.
        QCOMPARE(output.pages.size(), inked.size());
        for (int page = 0; page < inked.size(); ++page)
            for (int cell = 0; cell < 3; ++cell) {
                // The page has no border, so millimetres from the paper's edge turn into pixels
                // with the density alone, and no corner has to be subtracted.
                const QPointF middle = CellMm(*options.stock, cell).center() * (100 / 25.4);
                QCOMPARE(Dark(output.pages[page], middle.toPoint()), inked[page][cell]);
            }
    }

    void userStocksRoundTrip()
    {
        // The three stocks differ in what the file has to carry: a known paper with a name beyond
        // ASCII, a paper of a size of its own with a fractional margin, and a known paper lying on
        // its side.
        CardStock letterLike = BuiltIn("US Letter");
        letterLike.name = QStringLiteral("Perforated, 2 × 2");
        CardStock custom = Valid();
        custom.pageMm = {230, 300};
        custom.marginMm = {3.25, 0};
        CardStock landscape = Valid();
        landscape.name = QStringLiteral("A4 across");
        landscape.pageId = QPageSize::A4;
        // The paper's identity stays A4 while its sides are swapped, so the file must keep the
        // orientation too. Three columns end at 5 + 2 x 95 + 90 = 285 mm of the 297.
        landscape.pageMm = {297, 210};
        landscape.cellMm = {90, 140};
        landscape.pitchMm = {95, 145};
        landscape.columns = 3;
        landscape.rows = 1;
        landscape.marginMm = {5, 5};
        const std::vector<CardStock> stocks{letterLike, custom, landscape};

        QTemporaryDir dir;
        // The folder "deeper" does not exist yet; Write has to create it.
        const QString path = dir.filePath(QStringLiteral("deeper/stocks.txt"));
        QCOMPARE(Said(CardStockFile::Write(path, stocks)), kOk);
        const Result<std::vector<CardStock>> read = CardStockFile::Read(path);
        // The error is asked for its text only when there is one.
        QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
        QCOMPARE(read->size(), stocks.size());
        for (size_t i = 0; i < stocks.size(); ++i) {
            const CardStock& back = (*read)[i];
            QCOMPARE(back.name, stocks[i].name);
            QCOMPARE(back.pageId, stocks[i].pageId);
            // The paper's size may come back up to 0.1 mm off, whereas cells, margins and pitches
            // must compare equal.
            QVERIFY(std::abs(back.pageMm.width() - stocks[i].pageMm.width()) < 0.1);
            QVERIFY(std::abs(back.pageMm.height() - stocks[i].pageMm.height()) < 0.1);
            QCOMPARE(back.cellMm, stocks[i].cellMm);
            QCOMPARE(back.columns, stocks[i].columns);
            QCOMPARE(back.rows, stocks[i].rows);
            QCOMPARE(back.marginMm, stocks[i].marginMm);
            QCOMPARE(back.pitchMm, stocks[i].pitchMm);
            QCOMPARE(back.turned, stocks[i].turned);
        }

        // The list keeps the built-in stocks first and finds the user's by name.
        const CardStockList list = CardStockList::Load(path);
        QVERIFY(list.FileProblem().isEmpty());
        QCOMPARE(list.Own().size(), stocks.size());
        QCOMPARE(list.All().size(), CardStocks::BuiltIn().size() + stocks.size());
        // Names are matched without regard to case, as "A4 across" is found here. The same rule
        // makes "[MINE]" a second "Mine" in the damaged files below.
        QVERIFY(list.Find(QStringLiteral("a4 ACROSS")));
        QCOMPARE(list.Find(QStringLiteral("a4 ACROSS"))->turned, true);
    }

    void damagedUserFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("says");
        const QByteArray good = "[Mine]\npage = A4\ncell = 140 x 90\n";
        QTest::newRow("setting before a name") << QByteArray("# mine\npage = A4\n") << "line 2: a setting comes after";
        QTest::newRow("unknown key") << good + "colour = red\n"
                                     << "line 4: \"colour\" is none of";
        QTest::newRow("not a pair") << good + "margin = 5\n"
                                    << "line 4: the margin is two numbers";
        QTest::newRow("grid of halves") << good + "grid = 1.5 x 2\n"
                                        << "line 4: the grid is COLUMNS x ROWS";
        QTest::newRow("unknown paper") << QByteArray("[Mine]\npage = Napkin\n") << "line 2: the page is";
        QTest::newRow("no page") << QByteArray("\n[Mine]\ncell = 90 x 140\n")
                                 << "line 2: the stock \"Mine\" needs its page";
        QTest::newRow("broken name") << QByteArray("[Mine\n") << "line 1: a stock starts with its name";
        // Three cells of 140 mm need 420 mm on paper 210 mm wide. Each setting is valid alone, so
        // the fault shows only once the stock is complete.
        QTest::newRow("cells off the page") << good + "grid = 3 x 1\n"
                                            << "line 1: The stock \"Mine\": the cells reach";
        // 1001 cells of 10 mm would also run far past the 2000 mm page, so the row fixes that the
        // count is reported ahead of the reach.
        QTest::newRow("too many cells") << QByteArray("[Tiny]\npage = 2000 x 2000\ncell = 10 x 10\ngrid = 1001 x 1\n")
                                        << "line 1: The stock \"Tiny\": 1001 cells are more than the 1000";
        QTest::newRow("a tab in the name") << QByteArray("# mine\n[Two\tacross]\npage = A4\ncell = 90 x 140\n")
                                           << "line 2: A card stock's name holds the control character U+0009";
        // The bracket after \x1b is no hexadecimal digit and so ends the escape, leaving the
        // single byte 1B in the name.
        QTest::newRow("an escape in the name") << QByteArray("[Two\x1b[2Jacross]\npage = A4\ncell = 90 x 140\n")
                                               << "line 1: A card stock's name holds the control character U+001B";
        QTest::newRow("an unknown kind") << good + "kind = envelope\n"
                                         << "line 4: the kind is loose paper, card sheet, label sheet or roll";
        // The built-in stocks' names are taken as well, here in lower case, since Find could not
        // tell two stocks of one name apart.
        QTest::newRow("a built-in name") << QByteArray(
                                                "[postcard 140 × 90 mm, 1 card]\npage = 140 x 90\ncell = 140 x 90\n")
                                         << "line 1: another stock is named";
        QTest::newRow("twice") << good + "[MINE]\npage = A4\ncell = 140 x 90\n"
                               << "line 4: another stock";
        QTest::newRow("no equals sign") << good + "turned yes\n"
                                        << "line 4: a line is KEY = VALUE";
        QTest::newRow("turned maybe") << good + "turned = maybe\n"
                                      << "line 4: turned is yes or no";
    }
    void damagedUserFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        // Parse sees only bytes and knows no path, so its reason starts at the line number; Load
        // puts the path in front of it, as checked below.
        const Result<std::vector<CardStock>> read = CardStockFile::Parse(text);
        QVERIFY(!read.Ok());
        QVERIFY2(read.Error().reason.contains(says), qPrintable(read.Error().reason));

        // A damaged file leaves the built-in stocks, and its message names the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stocks.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the bytes to disk before Load opens the same path.
        file.close();
        const CardStockList list = CardStockList::Load(path);
        QVERIFY(list.FileProblem().startsWith(path + QStringLiteral(": line ")));
        QCOMPARE(list.All().size(), CardStocks::BuiltIn().size());
    }

    void aMissingUserFileIsNoProblem()
    {
        QTemporaryDir dir;
        // A file that is not there is an empty list, unlike one that is there and cannot be read.
        const CardStockList list = CardStockList::Load(dir.filePath(QStringLiteral("none.txt")));
        QVERIFY(list.FileProblem().isEmpty());
        QVERIFY(list.Own().empty());
    }

    // A file mended in another editor: a byte order mark, Windows line ends, the multiplication
    // sign, comments and spaces read as the program writes it.
    void filesAsEditorsWriteThem_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[Mine]\npage = A4\ncell = 140 x 90\n");
        QTest::newRow("Windows line ends") << QByteArray("[Mine]\r\npage = A4\r\ncell = 140 x 90\r\n");
        // Several liberties at once: blanks around and inside the brackets, a key in capitals, the
        // paper's name in lower case and no spaces around the equals sign. The bytes C3 97 are the
        // multiplication sign in UTF-8.
        QTest::newRow("times sign, comments, spaces")
            << QByteArray("# mine\n\n  [ Mine ]  \n  PAGE=a4\n# the cell\ncell = 140 \xC3\x97 90\n");
    }
    void filesAsEditorsWriteThem()
    {
        QFETCH(QByteArray, text);
        const Result<std::vector<CardStock>> read = CardStockFile::Parse(text);
        QVERIFY2(read.Ok(), qPrintable(read.Ok() ? QString() : read.Error().Describe()));
        QCOMPARE(read->size(), size_t(1));
        QCOMPARE(read->front().name, QStringLiteral("Mine"));
        QCOMPARE(read->front().pageId, QPageSize::A4);
        QCOMPARE(read->front().cellMm, QSizeF(140, 90));
    }

    // What lies at the path is not read past what a file of stocks may hold, and the built-in
    // stocks stay.
    void userFilesThatCannotBeRead()
    {
        QTemporaryDir dir;
        const QString huge = dir.filePath(QStringLiteral("huge.txt"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts with a complete stock and passes 1 MiB only through the comment signs
        // after it. An empty list below thus shows that nothing is taken from the beginning of a
        // file that is too large.
        file.write(QByteArray("[Mine]\npage = A4\ncell = 140 x 90\n") + QByteArray(1024 * 1024, '#'));
        file.close();
        const CardStockList tooLarge = CardStockList::Load(huge);
        QCOMPARE(tooLarge.FileProblem(), huge + QStringLiteral(": too large (more than 1 MiB)"));
        QVERIFY(tooLarge.Own().empty());

        const QString folder = dir.filePath(QStringLiteral("folder.txt"));
        QVERIFY(QDir().mkpath(folder));
        const CardStockList notAFile = CardStockList::Load(folder);
        // Only the path in front is fixed; the reason that follows it is left open.
        QVERIFY2(notAFile.FileProblem().startsWith(folder + QStringLiteral(": ")), qPrintable(notAFile.FileProblem()));
        QCOMPARE(notAFile.All().size(), CardStocks::BuiltIn().size());
    }

    // A stocks file that is no file of stocks (a pipe, a link to /dev/zero, a huge file) is named
    // with what it is, without waiting for it or reading it; saving one's stocks then keeps it
    // beside the new file, as it is, without reading it either.
    void whatIsNoStocksFileIsNamedAndKept_data() { AddHostileRows(QStringLiteral("too large (more than 1 MiB)")); }
    void whatIsNoStocksFileIsNamedAndKept()
    {
        QFETCH(Hostile, hostile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stocks.txt"));
        QVERIFY(PutHostile(hostile, path, CardStockFile::kMaxFileBytes));
        // Whether it is a link, and its size, are noted before saving, to be compared with the
        // kept copy: a link must stay a link and not turn into a copy of what it points to.
        const bool link = QFileInfo(path).isSymLink();
        const qint64 size = QFileInfo(path).size();
        CardStockList list = CardStockList::Load(path);
        QCOMPARE(list.FileProblem(), path + QStringLiteral(": ") + reason);
        QCOMPARE(list.All().size(), CardStocks::BuiltIn().size());

        CardStock mine = Valid();
        mine.name = QStringLiteral("Mine");
        // The same list that failed to load does the saving. It has to move the odd file aside
        // first, so that the new stocks can take its path.
        QCOMPARE(Said(list.SaveOwn(path, {mine})), kOk);
        const QFileInfo kept(CardStockList::KeptCopy(path));
        QCOMPARE(kept.isSymLink(), link);
        QCOMPARE(kept.size(), size);
        QCOMPARE(CardStockList::Load(path).Own().size(), size_t(1));
    }

    // Saving one's stocks over a file that could not be read keeps that file beside the new one:
    // what was typed into it by hand is not lost.
    void savingOverAnUnreadFileKeepsIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stocks.txt"));
        // Well formed but impossible: 2 x 140 = 280 mm on paper 210 mm wide and 9 x 90 = 810 mm on
        // paper 297 mm high, so the file is refused as a whole.
        const QByteArray damaged = "[Mine]\npage = A4\ncell = 140 x 90\ngrid = 2 x 9\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        CardStockList list = CardStockList::Load(path);
        QVERIFY(!list.FileProblem().isEmpty());

        CardStock mended = Valid();
        mended.name = QStringLiteral("Mine");
        QCOMPARE(Said(list.SaveOwn(path, {mended})), kOk);
        // A successful save clears the problem from the list in memory, not only from the file.
        QVERIFY(list.FileProblem().isEmpty());
        QFile kept(CardStockList::KeptCopy(path));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, the setting that was refused included.
        QCOMPARE(kept.readAll(), damaged);
        const CardStockList again = CardStockList::Load(path);
        QVERIFY(again.FileProblem().isEmpty());
        QCOMPARE(again.Own().size(), size_t(1));

        // A file read well is simply written anew.
        QVERIFY(QFile::remove(CardStockList::KeptCopy(path)));
        // A fresh list whose Load succeeds. The earlier copy was removed above, so one found after
        // this save could only come from it.
        CardStockList fine = CardStockList::Load(path);
        // Saving no stocks is allowed and leaves a file that reads as an empty list.
        QCOMPARE(Said(fine.SaveOwn(path, {})), kOk);
        QVERIFY(!QFile::exists(CardStockList::KeptCopy(path)));
        QVERIFY(CardStockList::Load(path).Own().empty());
    }

    // A run refuses paper on which cards would be cut off: a stock's cells beyond the printer's
    // paper, the four cards of A4 running off US Letter's printable area. Paper that holds the
    // cells prints.
    void runsRefusePaperThatCutsCards_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QPageLayout>("paper");
        QTest::addColumn<QString>("says");  // empty: printed
        const QPageLayout a5 = PdfFileOutput::Paper(QPageSize(QPageSize::A5), QPageLayout::Portrait);
        const QPageLayout letter = PdfFileOutput::Paper(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
        QTest::newRow("Letter cards on A5") << "US Letter" << a5
                                            << "The stock \"US Letter, 4 cards 3.5 × 5.5 in\" is for Letter paper; on "
                                               "the printer's paper of 148 x 210 mm its cards would be cut off.";
        QTest::newRow("three cards of A4 on Letter")
            << "A4, 3" << letter << "is for A4 paper; on the printer's paper of 215.9 x 279.4 mm";
        // The two A4 stocks are refused in different words: the three-card one because of the
        // paper, the four-card one because of the printable area.
        QTest::newRow("four cards of A4 on Letter")
            << "A4, 4" << letter
            << "The cards of the stock \"A4, 4 cards 90 × 140 mm\" do not fit in the printer's printable area of "
               "206 x 270 mm and would be cut off.";
        // The Letter cells end at 206.375 mm across and 279.4 mm down, so A4 with its 210 by 297
        // mm holds them although the stock is meant for another paper.
        QTest::newRow("Letter cards on A4, which holds them") << "US Letter" << PdfFileOutput::A4() << "";
        QTest::newRow("photo paper cards on A4") << "Photo paper" << PdfFileOutput::A4() << "";
    }
    void runsRefusePaperThatCutsCards()
    {
        QFETCH(QString, stock);
        QFETCH(QPageLayout, paper);
        QFETCH(QString, says);
        Design design;
        BlackCard(design);
        PrintRunOptions options;
        options.stock = BuiltIn(qPrintable(stock));
        // Declared ahead of the output so that the folder outlives it, since locals are destroyed
        // in reverse order.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(pdf, paper, 100);
        QslPrintJob job(design, {}, options);
        // An empty text marks the rows that must print; they end here, and the refusals are
        // checked below.
        if (says.isEmpty()) {
            QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
            QVERIFY(QFile::exists(pdf));
            return;
        }
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::NotStarted);
        QVERIFY2(job.FailureText().contains(says), qPrintable(job.FailureText()));
        // A refused run must not leave an empty or partial PDF behind.
        QVERIFY(!QFile::exists(pdf));
    }
};

// Supplies main(). The class with Q_OBJECT lives in a source file, so the code moc makes for it
// has to be included after it, or the slots would not link.
QTEST_MAIN(TestCardStocks)
#include "tst_cardstocks.moc"
