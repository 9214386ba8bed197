// A run printed into a PDF from the window (the program's printer set to print into a file) and
// from the command line: every card lies at the same place on the paper and has the same size.
// Both PDFs are drawn into pictures by poppler's pdftoppm and each card found by its ink.

#include "NeededTool.h"
#include "Said.h"
#include "cli/CliPrint.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "model/ControlRect.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qsos.h"
#include "ui/printing/DialogPrinterAccess.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SheetLayout)

namespace {
constexpr int kRenderDpi = 300;
constexpr double kMmPerPixel = 25.4 / kRenderDpi;

// The first page of a PDF as a grey picture at kRenderDpi; null when it cannot be drawn.
QImage FirstPage(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kRenderDpi), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                   pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(pdf + QStringLiteral(".pgm"));
}

bool Ink(const QImage& page, int x, int y) { return page.constScanLine(y)[x] < 128; }

// The run of ink through (x, y) along a row (across) or a column.
std::pair<int, int> InkRun(const QImage& page, int x, int y, bool across)
{
    const int length = across ? page.width() : page.height();
    const auto at = [&](int i) { return across ? Ink(page, i, y) : Ink(page, x, i); };
    int first = across ? x : y;
    int last = first;
    while (first > 0 && at(first - 1))
        --first;
    while (last + 1 < length && at(last + 1))
        ++last;
    return {first, last + 1};
}

// The cards on a page, each the rectangle of its ink in millimetres from the paper's top-left
// corner, in printing order. A card is black all over; the cards of a row are found along a line
// across a quarter and three quarters down the page, each card's height along its middle.
QList<QRectF> Cards(const QImage& page)
{
    QList<QRectF> cards;
    for (const int y : {page.height() / 4, page.height() * 3 / 4}) {
        for (int x = 0; x < page.width(); ++x) {
            if (!Ink(page, x, y))
                continue;
            const auto [left, right] = InkRun(page, x, y, true);
            const auto [top, bottom] = InkRun(page, (left + right) / 2, y, false);
            const QRectF card(left * kMmPerPixel, top * kMmPerPixel, (right - left) * kMmPerPixel,
                              (bottom - top) * kMmPerPixel);
            if (!cards.contains(card))
                cards << card;
            x = right;
        }
    }
    return cards;
}

// A card black from edge to edge.
void BlackCard(Design& design)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = {0, 0, Design::kCardWidth, Design::kCardHeight};
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = 0x000000;
    box->_Properties.LineColor = 0x000000;
    design.AddWithoutHistory(std::move(box));
}
}  // namespace

class TestPdfPlaces : public QObject {
    Q_OBJECT

private slots:
    void windowAndCommandLinePlaceEveryCardAlike_data()
    {
        QTest::addColumn<SheetLayout>("layout");
        QTest::addColumn<QString>("stock");  // a built-in stock instead of the layout's
        QTest::addColumn<int>("start");
        QTest::addColumn<QPointF>("offsetMm");
        QTest::addColumn<int>("cards");  // on the first page
        QTest::newRow("4 up") << SheetLayout::FourUp << "" << 1 << QPointF() << 4;
        QTest::newRow("4 up, moved left and down") << SheetLayout::FourUp << "" << 1 << QPointF(-2.5, 1.5) << 4;
        QTest::newRow("4 up, from position 3") << SheetLayout::FourUp << "" << 3 << QPointF() << 2;
        QTest::newRow("postcards") << SheetLayout::OneUp << "" << 1 << QPointF(1, 1) << 1;
        // The program's printer set to the stock's paper, which the print dialog puts a named
        // paper in place of; the job still prints on the stock's paper.
        QTest::newRow("US Letter, from position 2")
            << SheetLayout::FourUp << "US Letter, 4 cards 3.5 × 5.5 in" << 2 << QPointF() << 3;
        QTest::newRow("6 by 4 inch photo paper")
            << SheetLayout::FourUp << "Photo paper 6 × 4 in, 1 card" << 1 << QPointF(1, -1) << 1;
        QTest::newRow("A6 photo paper") << SheetLayout::FourUp << "A6 photo paper, 1 card" << 1 << QPointF() << 1;
    }
    void windowAndCommandLinePlaceEveryCardAlike()
    {
        QFETCH(SheetLayout, layout);
        QFETCH(QString, stock);
        QFETCH(int, start);
        QFETCH(QPointF, offsetMm);
        QFETCH(int, cards);
        REQUIRE_TOOL(QStringLiteral("pdftoppm"), "poppler-utils");
        QTemporaryDir dir;
        Design design;
        BlackCard(design);
        const QString designPath = dir.filePath(QStringLiteral("card.mevqsl"));
        QCOMPARE(Said(design.Save(designPath)), kOk);
        const QString logPath = dir.filePath(QStringLiteral("log.adi"));
        {
            QFile log(logPath);
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write("<EOH>\n<CALL:4>DX1A<EOR><CALL:4>DX2B<EOR><CALL:4>DX3C<EOR><CALL:4>DX4D<EOR><CALL:4>DX5E<EOR>\n");
        }
        PrintRunRequest request;
        request.options.layout = layout;
        request.options.startPosition = start;
        request.options.offsetXMm = offsetMm.x();
        request.options.offsetYMm = offsetMm.y();
        if (!stock.isEmpty())
            request.options.stock = *CardStocks::Find(CardStocks::BuiltIn(), stock);

        // The command line, with its default resolution.
        const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
        QString said;
        QTextStream out(&said);
        QTextStream err(&said);
        QCOMPARE(RunPrintCommand(designPath, logPath, cliPdf, PdfFileOutput::kDpi, request, out, err), 0);

        // The window: the program's printer as the print dialog leaves it for a file, on the paper
        // the command line uses for the layout.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString windowPdf = dir.filePath(QStringLiteral("window.pdf"));
        printer.setOutputFileName(windowPdf);
        DialogPrinterAccess printers([&printer]() -> QPrinter& { return printer; });
        if (request.options.stock) {
            printers.UsePaper(PdfFileOutput::ForStock(*request.options.stock));
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Portrait);
        } else if (layout == SheetLayout::OneUp) {
            printer.setPageSize(PdfFileOutput::Postcard().pageSize());
            printer.setPageOrientation(QPageLayout::Landscape);
        } else {
            printer.setPageSize(QPageSize(QPageSize::A4));
        }
        PrinterAccess::Choice choice = printers.Choose(false, nullptr);
        QVERIFY(choice.output);
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(logPath).Ok());
        std::vector<const QSO*> contacts;
        contacts.reserve(size_t(qsos.GetCount()));
        for (int i = 0; i < qsos.GetCount(); ++i)
            contacts.push_back(&qsos.GetAt(i));
        design.SetZoom(1);
        QslPrintJob job(design, contacts, request.options);
        QCOMPARE(job.Run(*choice.output), QslPrintJob::Outcome::Printed);

        const QImage cliPage = FirstPage(cliPdf);
        const QImage windowPage = FirstPage(windowPdf);
        QVERIFY(!cliPage.isNull() && !windowPage.isNull());
        QCOMPARE(windowPage.size(), cliPage.size());
        const QList<QRectF> cliCards = Cards(cliPage);
        const QList<QRectF> windowCards = Cards(windowPage);
        // The first page holds a card at every position from the start position on.
        QCOMPARE(cliCards.size(), cards);
        QCOMPARE(windowCards.size(), cliCards.size());
        for (int k = 0; k < cliCards.size(); ++k) {
            const QRectF& a = cliCards[k];
            const QRectF& b = windowCards[k];
            const double apart = std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                                           std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom())});
            QVERIFY2(apart <= 0.1,
                     qPrintable(QStringLiteral("card %1: command line %2,%3 %4 x %5 mm, window %6,%7 %8 x %9 mm")
                                    .arg(k)
                                    .arg(a.left(), 0, 'f', 2)
                                    .arg(a.top(), 0, 'f', 2)
                                    .arg(a.width(), 0, 'f', 2)
                                    .arg(a.height(), 0, 'f', 2)
                                    .arg(b.left(), 0, 'f', 2)
                                    .arg(b.top(), 0, 'f', 2)
                                    .arg(b.width(), 0, 'f', 2)
                                    .arg(b.height(), 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TestPdfPlaces)
#include "tst_pdfplaces.moc"
