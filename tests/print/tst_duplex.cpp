// Printing both sides of the cards: where each back goes behind its front on every built-in stock,
// the sheet turned over about either edge; the order in which a run's pages print; the backs read
// back from a printed PDF, each on the page after its front or after all fronts, behind its front;
// a back that reads upright when its card is turned over; the backs moved by their own offsets; the
// backs alone printed where the fronts go; and the calibration page's back.

#include "ContactPointers.h"
#include "ImagePages.h"
#include "PdfText.h"
#include "TwoSidedDesign.h"
#include "print/CalibrationPage.h"
#include "print/CardLayout.h"
#include "print/CardStocks.h"
#include "print/DuplexPlacement.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/SheetOrder.h"
#include "print/StockFit.h"
#include "qso/Qso.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SheetFlip)
Q_DECLARE_METATYPE(TwoSided)
Q_DECLARE_METATYPE(Sides)
Q_DECLARE_METATYPE(RunPart)

namespace {
constexpr double kMmPerInch = 25.4;

// Which way a sheet turned over about the edge mirrors its page, worked out from the paper itself:
// the long edge of a sheet higher than wide runs down it, so turning the sheet over about it takes
// a mark from the left side of the front to the right side of the back.
QPointF TurnedOver(QPointF mm, QSizeF paper, SheetFlip flip)
{
    const bool edgeRunsDown = (flip == SheetFlip::LongEdge) == (paper.height() >= paper.width());
    return edgeRunsDown ? QPointF(paper.width() - mm.x(), mm.y()) : QPointF(mm.x(), paper.height() - mm.y());
}

// The run of a stock with the face a design made for it has.
PrintRunOptions OnStock(const CardStock& stock, const CardFace& face)
{
    PrintRunOptions options;
    options.stock = StockFit::ForFace(stock, face.Mm()).value_or(stock);
    options.layout = stock.classic.value_or(SheetLayout::FourUp);
    return options;
}

std::vector<QSO> Contacts(int count)
{
    std::vector<QSO> contacts(size_t(count), QSO{});
    for (int i = 0; i < count; ++i)
        contacts[size_t(i)].Call = QStringLiteral("ZZ%1Q").arg(i + 1);
    return contacts;
}

// A card place of the page as shares of the paper, (0, 0) its top left corner and (1, 1) its
// bottom right, as pdftotext's words are placed.
QRectF Share(const CardPlace& place, const PageMetrics& page)
{
    const QSizeF perMm = PixelsPerMm(page);
    const QRectF mm(page.printableCornerMm + QPointF(place.rect.left / perMm.width(), place.rect.top / perMm.height()),
                    QSizeF(place.rect.Width() / perMm.width(), place.rect.Height() / perMm.height()));
    return {mm.x() / page.paperMm.width(), mm.y() / page.paperMm.height(), mm.width() / page.paperMm.width(),
            mm.height() / page.paperMm.height()};
}

// The page metrics of a PDF of the stock's paper at dpi, as the job finds them.
PageMetrics PdfMetrics(const CardStock& stock, int dpi)
{
    const QPageLayout layout = PdfFileOutput::ForStock(stock);
    PageMetrics page =
        MetricsOf(layout.paintRect(QPageLayout::Millimeter), layout.fullRect(QPageLayout::Millimeter).size());
    const QSizeF printable = layout.paintRect(QPageLayout::Millimeter).size();
    page.dpiX = page.dpiY = dpi;
    page.horzRes = int(printable.width() * dpi / kMmPerInch);
    page.vertRes = int(printable.height() * dpi / kMmPerInch);
    return page;
}

bool Dark(const QImage& page, QPointF at)
{
    const QPoint p = at.toPoint();
    return page.rect().contains(p) && qGray(page.pixel(p)) < 64;
}
}  // namespace

class TestDuplex : public QObject {
    Q_OBJECT

private slots:
    // The placement itself, for every built-in stock of cards or labels and either edge, on paper
    // with the PDF's even border and with a printer's uneven one: the back's corners, turned over
    // with the sheet, lie on the front's, the back's top left on the front's top right, as a card
    // turned over about its upright axis has them.
    void eachBackLiesBehindItsFront_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<SheetFlip>("flip");
        QTest::addColumn<QMarginsF>("border");  // beyond the PDF's own, millimetres
        for (const CardStock& stock : CardStocks::BuiltIn()) {
            for (const SheetFlip flip : {SheetFlip::LongEdge, SheetFlip::ShortEdge}) {
                const char* edge = flip == SheetFlip::LongEdge ? "long edge" : "short edge";
                QTest::addRow("%s, %s", qPrintable(stock.name), edge) << stock.name << flip << QMarginsF();
                // A postcard fills its paper from the printable area's corner: no border leaves it
                // whole.
                if (stock.classic != SheetLayout::OneUp)
                    QTest::addRow("%s, %s, a printer's uneven border", qPrintable(stock.name), edge)
                        << stock.name << flip << QMarginsF(-2, -1, 0, 2);
            }
        }
    }
    void eachBackLiesBehindItsFront()
    {
        QFETCH(QString, stock);
        QFETCH(SheetFlip, flip);
        QFETCH(QMarginsF, border);
        const CardStock& chosen = *CardStocks::Find(CardStocks::BuiltIn(), stock);
        const CardFace face = *StockFit::FaceOf(chosen);
        const QPageLayout layout = PdfFileOutput::ForStock(chosen);
        const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
        const QRectF printable = layout.paintRect(QPageLayout::Millimeter) - border;
        const PageMetrics page = MetricsOf(printable, paper);
        std::vector<CardPlace> fronts;
        QCOMPARE(StockPlaces(page, OnStock(chosen, face), face.Mm(), fronts), std::nullopt);
        const std::vector<CardPlace> backs = DuplexPlacement::Behind(fronts, page, flip);
        QCOMPARE(backs.size(), fronts.size());

        const double perMm = page.dpiX / kMmPerInch;
        const QSize pixels = face.Pixels();
        const QPointF topLeft(0, 0), topRight(pixels.width(), 0), bottomLeft(0, pixels.height()),
            bottomRight(pixels.width(), pixels.height());
        const auto onPaper = [&](const CardPlace& place, QPointF corner) {
            return printable.topLeft() + CardOntoPlace(place, pixels).map(corner) / perMm;
        };
        const std::pair<QPointF, QPointF> behind[] = {
            {topLeft, topRight}, {topRight, topLeft}, {bottomLeft, bottomRight}, {bottomRight, bottomLeft}};
        for (size_t i = 0; i < fronts.size(); ++i) {
            for (const auto& [backCorner, frontCorner] : behind) {
                const QPointF back = TurnedOver(onPaper(backs[i], backCorner), paper, flip);
                const QPointF front = onPaper(fronts[i], frontCorner);
                // Within a device pixel and its rounding.
                QVERIFY2(QLineF(back, front).length() < 0.1,
                         qPrintable(QStringLiteral("card %1: the back's corner at (%2, %3) mm, the front's at (%4, %5)")
                                        .arg(i + 1)
                                        .arg(back.x())
                                        .arg(back.y())
                                        .arg(front.x())
                                        .arg(front.y())));
            }
        }
    }

    // The pages of a run of three sheets, each a sheet and a side ("F0" the first sheet's front).
    void pagesPrintInTheRunsOrder_data()
    {
        QTest::addColumn<Sides>("sides");
        QTest::addColumn<TwoSided>("twoSided");
        QTest::addColumn<bool>("faceDown");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("fronts");
        QTest::addColumn<QString>("backs");
        QTest::newRow("fronts") << Sides::Front << TwoSided::Duplex << true << "F0 F1 F2"
                                << "F0 F1 F2"
                                << "";
        QTest::newRow("backs only") << Sides::Back << TwoSided::OneSideAtATime << true << "B0 B1 B2"
                                    << ""
                                    << "B0 B1 B2";
        QTest::newRow("duplex: each front, then its back")
            << Sides::Both << TwoSided::Duplex << true << "F0 B0 F1 B1 F2 B2"
            << "F0 F1 F2"
            << "B0 B1 B2";
        // The pile comes out with the last sheet on top and goes back so.
        QTest::newRow("one side at a time, face down: the backs from the last sheet")
            << Sides::Both << TwoSided::OneSideAtATime << true << "F0 F1 F2 B2 B1 B0"
            << "F0 F1 F2"
            << "B2 B1 B0";
        QTest::newRow("one side at a time, face up: the backs in order")
            << Sides::Both << TwoSided::OneSideAtATime << false << "F0 F1 F2 B0 B1 B2"
            << "F0 F1 F2"
            << "B0 B1 B2";
    }
    void pagesPrintInTheRunsOrder()
    {
        QFETCH(Sides, sides);
        QFETCH(TwoSided, twoSided);
        QFETCH(bool, faceDown);
        QFETCH(QString, all);
        QFETCH(QString, fronts);
        QFETCH(QString, backs);
        PrintRunOptions options;
        options.sides = sides;
        options.twoSided = twoSided;
        options.faceDown = faceDown;
        const auto named = [&](RunPart part) {
            QStringList pages;
            for (const RunPage& page : RunPages(3, options, part))
                pages << QStringLiteral("%1%2").arg(page.side == Side::Front ? 'F' : 'B').arg(page.sheet);
            return pages.join(u' ');
        };
        QCOMPARE(named(RunPart::All), all);
        QCOMPARE(named(RunPart::Fronts), fronts);
        QCOMPARE(named(RunPart::Backs), backs);
    }

    // A run of both sides into a PDF, read back with pdftotext: every contact's call on a front
    // page and on the back page of its sheet, as the run orders them, the back's call turned over
    // with the sheet lying in the front's cell.
    void printedBacksLieBehindTheirFronts_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<TwoSided>("twoSided");
        QTest::addColumn<SheetFlip>("flip");
        QTest::addColumn<bool>("faceDown");
        QTest::addColumn<int>("contacts");
        QTest::addColumn<QList<int>>("frontPages");  // of each sheet
        QTest::addColumn<QList<int>>("backPages");
        const QString a4 = CardStocks::BuiltIn()[0].name;
        QTest::newRow("4 up, duplex, long edge")
            << a4 << TwoSided::Duplex << SheetFlip::LongEdge << true << 6 << QList<int>{0, 2} << QList<int>{1, 3};
        QTest::newRow("4 up, duplex, short edge")
            << a4 << TwoSided::Duplex << SheetFlip::ShortEdge << true << 6 << QList<int>{0, 2} << QList<int>{1, 3};
        QTest::newRow("4 up, one side at a time, face down") << a4 << TwoSided::OneSideAtATime << SheetFlip::LongEdge
                                                             << true << 6 << QList<int>{0, 1} << QList<int>{3, 2};
        QTest::newRow("4 up, one side at a time, face up") << a4 << TwoSided::OneSideAtATime << SheetFlip::LongEdge
                                                           << false << 6 << QList<int>{0, 1} << QList<int>{2, 3};
        QTest::newRow("3 upright on A4, duplex, short edge")
            << "A4, 3 cards 140 × 90 mm upright" << TwoSided::Duplex << SheetFlip::ShortEdge << true << 4
            << QList<int>{0, 2} << QList<int>{1, 3};
        // The run one side at a time turns its sheets over their long edge whatever the edge asked
        // for a duplex printer.
        QTest::newRow("Letter, one side at a time, face down")
            << "US Letter, 4 cards 3.5 × 5.5 in" << TwoSided::OneSideAtATime << SheetFlip::ShortEdge << true << 5
            << QList<int>{0, 1} << QList<int>{3, 2};
        QTest::newRow("labels of Avery L7163, duplex, short edge")
            << "Avery L7163" << TwoSided::Duplex << SheetFlip::ShortEdge << true << 15 << QList<int>{0, 2}
            << QList<int>{1, 3};
    }
    void printedBacksLieBehindTheirFronts()
    {
        QFETCH(QString, stock);
        QFETCH(TwoSided, twoSided);
        QFETCH(SheetFlip, flip);
        QFETCH(bool, faceDown);
        QFETCH(int, contacts);
        QFETCH(QList<int>, frontPages);
        QFETCH(QList<int>, backPages);
        REQUIRE_PDFTOTEXT();
        const CardStock& chosen = *CardStocks::Find(CardStocks::BuiltIn(), stock);
        const CardFace face = *StockFit::FaceOf(chosen);
        Design design;
        MakeTwoSided(design, face);
        PrintRunOptions options = OnStock(chosen, face);
        options.sides = Sides::Both;
        options.twoSided = twoSided;
        options.flip = flip;
        options.faceDown = faceDown;
        const std::vector<QSO> log = Contacts(contacts);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        constexpr int dpi = 150;
        PdfFileOutput output(path, PdfFileOutput::ForStock(chosen), dpi);
        QslPrintJob job(design, Pointers(log), options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(job.PageCount(), 2 * int(frontPages.size()));

        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, job.PageCount());
        const PageMetrics page = PdfMetrics(chosen, dpi);
        std::vector<CardPlace> cells;
        QCOMPARE(StockPlaces(page, options, face.Mm(), cells), std::nullopt);
        const SheetFlip turned = twoSided == TwoSided::OneSideAtATime ? SheetFlip::LongEdge : flip;
        for (int i = 0; i < contacts; ++i) {
            const QString call = log[size_t(i)].Call;
            const int sheet = i / int(cells.size());
            QList<PdfWord> words;
            for (const PdfWord& word : pdf.words)
                if (word.text == call)
                    words << word;
            QCOMPARE(words.size(), 2);
            const PdfWord& front = words[0].page == frontPages[sheet] ? words[0] : words[1];
            const PdfWord& back = &front == &words[0] ? words[1] : words[0];
            QCOMPARE(front.page, frontPages[sheet]);
            QCOMPARE(back.page, backPages[sheet]);
            const QRectF cell = Share(cells[size_t(i) % cells.size()], page);
            QVERIFY2(cell.contains(front.centre), qPrintable(call));
            const QPointF behind = TurnedOver(back.centre, {1, 1}, turned);
            QVERIFY2(cell.contains(behind),
                     qPrintable(QStringLiteral("%1's back at (%2, %3)").arg(call).arg(behind.x()).arg(behind.y())));
        }
        // The last sheet's free cells are filled with blank cards, each with its back.
        const int printed = int(frontPages.size() * cells.size());
        QCOMPARE(pdf.Count(QStringLiteral("FRONTSIDE")), printed);
        QCOMPARE(pdf.Count(QStringLiteral("BACKSIDE")), printed);
    }

    // A card cut out and turned over about its upright axis reads upright on its back: a mark at
    // the back's top left corner lies behind the front's top right corner, whether the card lies
    // turned or upright on the page and whichever edge the sheet turns over about.
    void aBackReadsUprightWhenItsCardIsTurnedOver_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<SheetFlip>("flip");
        const QString fourUp = CardStocks::BuiltIn()[0].name;
        const QString upright = QStringLiteral("A4, 3 cards 140 × 90 mm upright");
        QTest::newRow("turned cards, long edge") << fourUp << SheetFlip::LongEdge;
        QTest::newRow("turned cards, short edge") << fourUp << SheetFlip::ShortEdge;
        QTest::newRow("upright cards, long edge") << upright << SheetFlip::LongEdge;
        QTest::newRow("upright cards, short edge") << upright << SheetFlip::ShortEdge;
    }
    void aBackReadsUprightWhenItsCardIsTurnedOver()
    {
        QFETCH(QString, stock);
        QFETCH(SheetFlip, flip);
        Design design;
        design.SetZoom(1);
        const auto mark = [&design] {
            auto box = design.Factory().Create(enumRect);
            box->m_rect = {0, 0, 60, 60};
            box->_Properties.BorderType = BorderSingleLine;
            box->_Properties.FillColor = box->_Properties.LineColor = 0;
            design.AddWithoutHistory(std::move(box));
        };
        mark();
        design.UndoStack().push(new BackSideCommand(design, BackSideCommand::Change::Add, QStringLiteral("Add")));
        mark();
        PrintRunOptions options;
        options.stock = *CardStocks::Find(CardStocks::BuiltIn(), stock);
        options.sides = Sides::Both;
        options.flip = flip;
        // About 100 dpi on A4's printable area.
        const QSize pixels(787, 1130);
        ImagePages output(pixels, {200, 287});
        QCOMPARE(QslPrintJob(design, {}, options).Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(output.pages.size(), 2);
        const QImage& front = output.pages[0];
        // The page has no paper beyond its printable area: the sheet turns over about its middle.
        const bool across = (flip == SheetFlip::LongEdge) == (pixels.height() >= pixels.width());
        const QImage back = output.pages[1].mirrored(across, !across);

        const PageMetrics page = MetricsOf(front, {}, {});
        std::vector<CardPlace> places;
        QCOMPARE(StockPlaces(page, options, StockFit::CardFaceMm(), places), std::nullopt);
        const QSize face = design.Face().Pixels();
        for (const CardPlace& place : places) {
            const QTransform onPage = CardOntoPlace(place, face);
            const QPointF topLeft = onPage.map(QPointF(20, 20));
            const QPointF topRight = onPage.map(QPointF(face.width() - 20, 20));
            QVERIFY(Dark(front, topLeft));
            QVERIFY(!Dark(front, topRight));
            QVERIFY(Dark(back, topRight));
            QVERIFY(!Dark(back, topLeft));
        }
    }

    // The calibration page of a run of both sides prints the outlines on the sheet's back too, the
    // note about the back offsets in the cell behind the first card's; a run one side at a time
    // sends the back as a document of its own.
    void theCalibrationPageHasABack_data()
    {
        QTest::addColumn<RunPart>("part");
        QTest::addColumn<QStringList>("pages");  // the first words of each page's note
        QTest::newRow("duplex") << RunPart::All << QStringList{"Printer", "Back"};
        QTest::newRow("the fronts of a run one side at a time") << RunPart::Fronts << QStringList{"Printer"};
        QTest::newRow("its backs") << RunPart::Backs << QStringList{"Back"};
    }
    void theCalibrationPageHasABack()
    {
        QFETCH(RunPart, part);
        QFETCH(QStringList, pages);
        REQUIRE_PDFTOTEXT();
        const CardStock& a4 = CardStocks::BuiltIn()[0];
        PrintRunOptions options = OnStock(a4, CardFace());
        options.sides = Sides::Both;
        options.backOffsetXMm = 1.5;
        options.backOffsetYMm = -0.5;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calibration.pdf"));
        constexpr int dpi = 150;
        PdfFileOutput output(path, PdfFileOutput::ForStock(a4), dpi);
        CalibrationPage page(options, StockFit::CardFaceMm());
        QCOMPARE(page.Run(output, part), QslPrintJob::Outcome::Printed);

        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, pages.size());
        std::vector<CardPlace> cells;
        QCOMPARE(StockPlaces(PdfMetrics(a4, dpi), options, StockFit::CardFaceMm(), cells), std::nullopt);
        const QRectF first = Share(cells.front(), PdfMetrics(a4, dpi));
        for (int i = 0; i < pages.size(); ++i) {
            const bool back = pages[i] == QLatin1String("Back");
            QStringList words;
            for (const PdfWord& word : pdf.words)
                if (word.page == i)
                    words << word.text;
            QVERIFY2(words.contains(pages[i]) && words.contains(QStringLiteral("Calibration")),
                     qPrintable(words.join(u' ')));
            QCOMPARE(words.contains(QStringLiteral("1.5")), back);
            const auto note = std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& word) {
                return word.page == i && word.text == pages[i];
            });
            const QPointF at = back ? TurnedOver(note->centre, {1, 1}, SheetFlip::LongEdge) : note->centre;
            QVERIFY2(first.contains(at), qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
        }
    }

    // The back offsets move the backs of a run of both sides and nothing of the fronts; a run of
    // backs alone prints them as a design with that side for its front prints, where the fronts go
    // and moved by the printer offsets, as any first side is.
    void backOffsetsMoveTheBacksOnly()
    {
        Design design;
        MakeTwoSided(design);
        const std::vector<QSO> log = Contacts(2);
        const QSize pixels(1200, 1700);
        const auto pages = [&](const Design& printed, const PrintRunOptions& run) {
            ImagePages output(pixels, {203, 288});
            QslPrintJob job(printed, Pointers(log), run);
            return job.Run(output) == QslPrintJob::Outcome::Printed ? output.pages : QList<QImage>();
        };
        PrintRunOptions options;
        options.sides = Sides::Both;
        const QList<QImage> plain = pages(design, options);
        options.backOffsetXMm = 2;
        options.backOffsetYMm = -1;
        const QList<QImage> moved = pages(design, options);
        QCOMPARE(plain.size(), 2);
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[0], plain[0]);
        // 2 and -1 mm at 5.911 and 5.903 pixels a millimetre.
        const QPoint shift(12, -6);
        int marks = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const QPoint from = QPoint(x, y) - shift;
                const QRgb expected = plain[1].rect().contains(from) ? plain[1].pixel(from) : qRgb(255, 255, 255);
                if (moved[1].pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
                marks += qGray(expected) < 128;
            }
        QVERIFY(marks > 1000);

        options.sides = Sides::Back;
        options.offsetXMm = 3;
        options.offsetYMm = 1.5;
        Design backAsFront;
        backAsFront.SetZoom(1);
        AddSideMarks(backAsFront, QStringLiteral("BACKSIDE"), {{0.45, 0.65}, {0.95, 0.95}}, {{0.45, 0.1}, {0.95, 0.4}});
        PrintRunOptions front = options;
        front.sides = Sides::Front;
        const QList<QImage> backs = pages(design, options);
        QCOMPARE(backs.size(), 1);
        QCOMPARE(backs, pages(backAsFront, front));
    }
};

QTEST_MAIN(TestDuplex)
#include "tst_duplex.moc"
