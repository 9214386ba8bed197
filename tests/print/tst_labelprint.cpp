// Labels printed: a design of a label's face lies in its stock's cells at exactly its own size,
// turned where the cell lies the other way, and the contacts of a run land in their cells in
// order, read back from the PDF itself.

#include "ContactPointers.h"
#include "ImagePages.h"
#include "PdfText.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "fields/QsoFieldControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/CalibrationPage.h"
#include "print/CardLayout.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
// Pages are drawn at 10 pixels a millimetre: edges are found to a tenth of a millimetre.
constexpr double kPixelsPerMm = 10;

// Which corner of the printed label its face's top-left corner is in.
enum class Corner { TopLeft, BottomLeft };

const CardStock& Stock(const char* name)
{
    const CardStock* stock = CardStocks::Find(CardStocks::BuiltIn(), QString::fromUtf8(name));
    if (!stock)
        qFatal("no built-in stock %s", name);
    return *stock;
}

void AddBox(Design& design, const Rect& rect, COLORREF colour)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = rect;
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = colour;
    box->_Properties.LineColor = colour;
    design.AddWithoutHistory(std::move(box));
}

// A face black from edge to edge but for a white quarter in its top-left corner, which shows
// which way it was turned. The black reaches beyond the face: the label's edges are the job's
// to draw, where it cuts the design off.
void MarkedFace(Design& design, const CardFace& face)
{
    design.Clear(face);
    design.SetZoom(1);
    const QSize pixels = face.Pixels();
    AddBox(design, {-5, -5, pixels.width() + 5, pixels.height() + 5}, 0x000000);
    AddBox(design, {0, 0, pixels.width() / 4, pixels.height() / 4}, 0xFFFFFF);
}

// A QSO field of the contact row, its text centred in the rectangle.
void AddField(Design& design, int type, const Rect& rect, int row)
{
    auto field = design.Factory().Create(type);
    field->m_rect = rect;
    field->_Properties.lf.lfHeight = -9;
    field->_Properties.TextFormat = 0x25;  // one line, centred both ways
    SetContactRow(field->_Properties, row);
    design.AddWithoutHistory(std::move(field));
}

bool Ink(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

// The rectangle of all ink on the page, in millimetres.
QRectF InkMm(const QImage& page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Ink(page, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {left / kPixelsPerMm, top / kPixelsPerMm, (right + 1 - left) / kPixelsPerMm,
            (bottom + 1 - top) / kPixelsPerMm};
}

bool Near(const QRectF& a, const QRectF& b)
{
    constexpr double slack = 0.15;
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

QString Text(const QRectF& r)
{
    return QStringLiteral("(%1, %2) %3 × %4 mm").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

}  // namespace

Q_DECLARE_METATYPE(Corner)

class TestLabelPrint : public QObject {
    Q_OBJECT

private slots:
    // One label printed at a position of its stock: where its ink lies on the paper, and which
    // corner holds its face's top-left corner.
    void aLabelLiesInItsCellAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QSizeF>("faceMm");  // empty: the card
        QTest::addColumn<int>("position");   // from 1
        QTest::addColumn<QRectF>("inkMm");
        QTest::addColumn<Corner>("corner");
        constexpr double inch = 25.4;
        QTest::newRow("L7160, first label")
            << "Avery L7160" << QSizeF(63.5, 38.1) << 1 << QRectF(7.25, 15.15, 63.5, 38.1) << Corner::TopLeft;
        QTest::newRow("L7160, last label") << "Avery L7160" << QSizeF(63.5, 38.1) << 21
                                           << QRectF(7.25 + 2 * 66.04, 15.15 + 6 * 38.1, 63.5, 38.1) << Corner::TopLeft;
        QTest::newRow("L7160, an upright face") << "Avery L7160" << QSizeF(38.1, 63.5) << 2
                                                << QRectF(7.25 + 66.04, 15.15, 63.5, 38.1) << Corner::BottomLeft;
        // Within the 1 % a cell takes, a face prints at its own millimetres about the cell's middle.
        QTest::newRow("L7163, a face a little larger")
            << "Avery L7163" << QSizeF(99.6, 38.3) << 4 << QRectF(4.65 + 101.6 - 0.25, 15.15 + 38.1 - 0.1, 99.6, 38.3)
            << Corner::TopLeft;
        QTest::newRow("L7163, a face a little smaller")
            << "Avery L7163" << QSizeF(98.5, 37.9) << 1 << QRectF(4.65 + 0.3, 15.15 + 0.1, 98.5, 37.9)
            << Corner::TopLeft;
        QTest::newRow("5163, 4 × 2 in") << "Avery 5163" << QSizeF(4 * inch, 2 * inch) << 2
                                        << QRectF((0.15625 + 4.1875) * inch, 0.5 * inch, 4 * inch, 2 * inch)
                                        << Corner::TopLeft;
        QTest::newRow("3475, last label")
            << "Zweckform 3475" << QSizeF(70, 36) << 24 << QRectF(140, 4.5 + 7 * 36, 70, 36) << Corner::TopLeft;
        QTest::newRow("DK-11209 roll") << "Brother DK-11209" << QSizeF(62, 29) << 1 << QRectF(0, 0, 62, 29)
                                       << Corner::TopLeft;
        QTest::newRow("DK-11209 roll, an upright face")
            << "Brother DK-11209" << QSizeF(29, 62) << 1 << QRectF(0, 0, 62, 29) << Corner::BottomLeft;
        QTest::newRow("DK-11208 roll, a face across it")
            << "Brother DK-11208" << QSizeF(90, 38) << 1 << QRectF(0, 0, 38, 90) << Corner::BottomLeft;
        // The card fills a cell of its shape, as it always has.
        QTest::newRow("the card, 3 upright on A4")
            << "A4, 3 cards 140 × 90 mm upright" << QSizeF() << 2 << QRectF(35, 8.5 + 95, 140, 90) << Corner::TopLeft;
    }
    void aLabelLiesInItsCellAtItsOwnSize()
    {
        QFETCH(QString, stock);
        QFETCH(QSizeF, faceMm);
        QFETCH(int, position);
        QFETCH(QRectF, inkMm);
        QFETCH(Corner, corner);
        Design design;
        MarkedFace(design, faceMm.isEmpty() ? CardFace() : *CardFace::FromMm(faceMm.width(), faceMm.height()));
        PrintRunOptions options;
        options.stock = Stock(qPrintable(stock));
        options.startPosition = position;
        options.fillLastSheet = false;
        const QSizeF paper = options.stock->pageMm;
        ImagePages output(
            QSize(int(std::lround(paper.width() * kPixelsPerMm)), int(std::lround(paper.height() * kPixelsPerMm))),
            paper);
        const QSO contact;
        QslPrintJob job(design, {&contact}, options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(output.pages.size(), 1);
        const QImage& page = output.pages.front();

        const QRectF ink = InkMm(page);
        QVERIFY2(Near(ink, inkMm), qPrintable(Text(ink) + QStringLiteral(", not ") + Text(inkMm)));
        // The white quarter: in the top-left corner upright, in the bottom-left one turned (the
        // face's top edge along the cell's left edge).
        const QPointF topLeft(ink.left() + ink.width() / 8, ink.top() + ink.height() / 8);
        const QPointF bottomLeft(ink.left() + ink.width() / 8, ink.bottom() - ink.height() / 8);
        const QPointF white = corner == Corner::TopLeft ? topLeft : bottomLeft;
        const QPointF black = corner == Corner::TopLeft ? bottomLeft : topLeft;
        QVERIFY(!Ink(page, int(white.x() * kPixelsPerMm), int(white.y() * kPixelsPerMm)));
        QVERIFY(Ink(page, int(black.x() * kPixelsPerMm), int(black.y() * kPixelsPerMm)));
    }

    // A label's calibration page says all its note on the small label: the note is made smaller
    // to fit, never cut.
    void aLabelsCalibrationPageSaysItAll_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QSizeF>("faceMm");
        QTest::newRow("L7160") << "Avery L7160" << QSizeF(63.5, 38.1);
        QTest::newRow("DK-11209 roll") << "Brother DK-11209" << QSizeF(62, 29);
        QTest::newRow("Avery 5160, 1 in high") << "Avery 5160" << QSizeF(66.675, 25.4);
    }
    void aLabelsCalibrationPageSaysItAll()
    {
        QFETCH(QString, stock);
        QFETCH(QSizeF, faceMm);
        REQUIRE_PDFTOTEXT();
        PrintRunOptions options;
        options.stock = Stock(qPrintable(stock));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("calibration.pdf"));
        PdfFileOutput output(path, PdfFileOutput::ForStock(*options.stock), PdfFileOutput::kDpi);
        CalibrationPage page(options, faceMm);
        QCOMPARE(page.Run(output), QslPrintJob::Outcome::Printed);
        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.Count(stock.section(u' ', 1) + u'.'), 1);
        QCOMPARE(pdf.Count(QStringLiteral("Printer")), 1);
        QCOMPARE(pdf.Count(QStringLiteral("again.")), 1);
    }

    // A run into a PDF read back by poppler: every contact's call in its own cell, in order,
    // page after page; on a label of three rows, a station's contacts share it, one a row.
    void everyContactInItsCellInOrder_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QSizeF>("faceMm");
        QTest::addColumn<int>("rows");  // the contact rows of the label
        QTest::addColumn<int>("contacts");
        QTest::newRow("L7160, one contact a label, two pages") << "Avery L7160" << QSizeF(63.5, 38.1) << 1 << 25;
        QTest::newRow("L7163, three contacts a label") << "Avery L7163" << QSizeF(99.1, 38.1) << 3 << 12;
        QTest::newRow("5163, three contacts a label") << "Avery 5163" << QSizeF(101.6, 50.8) << 3 << 9;
        QTest::newRow("DK-11209, a label a page") << "Brother DK-11209" << QSizeF(62, 29) << 1 << 3;
    }
    void everyContactInItsCellInOrder()
    {
        QFETCH(QString, stock);
        QFETCH(QSizeF, faceMm);
        QFETCH(int, rows);
        QFETCH(int, contacts);
        REQUIRE_PDFTOTEXT();
        Design design;
        design.Clear(*CardFace::FromMm(faceMm.width(), faceMm.height()));
        design.SetZoom(1);
        // Each row: the call on the left, the mode on the right.
        const QSize pixels = design.Face().Pixels();
        for (int row = 1; row <= rows; ++row) {
            const int top = pixels.height() * (row - 1) / rows;
            const int bottom = pixels.height() * row / rows;
            AddField(design, enumQSOFieldCall, {0, top, pixels.width() / 2, bottom}, row);
            AddField(design, enumQSOFieldMode, {pixels.width() / 2, top, pixels.width(), bottom}, row);
        }
        // A station's contacts follow one another, `rows` of them: a label takes all of them. The
        // modes tell the contacts apart.
        std::vector<QSO> log(static_cast<size_t>(contacts));
        for (int i = 0; i < contacts; ++i) {
            log[size_t(i)].Call = QStringLiteral("DX%1Q").arg(i / rows + 1);
            log[size_t(i)].Mode = QStringLiteral("M%1").arg(i);
        }
        PrintRunOptions options;
        options.stock = Stock(qPrintable(stock));
        options.contactsPerCard = rows;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("labels.pdf"));
        PdfFileOutput output(path, PdfFileOutput::ForStock(*options.stock), PdfFileOutput::kDpi);
        QslPrintJob job(design, Pointers(log), options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);

        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        const CardStock& sheet = *options.stock;
        const int perPage = sheet.CellsPerPage();
        const int labels = contacts / rows;
        QCOMPARE(pdf.pages, (labels + perPage - 1) / perPage);
        // Each contact once, in its label's cell and in its row there, in printing order, with its
        // station's call in the same row.
        int found = 0;
        for (int i = 0; i < contacts; ++i) {
            const int label = i / rows;
            const QRectF cell = CellMm(sheet, label % perPage);
            const QRectF share(cell.left() / sheet.pageMm.width(), cell.top() / sheet.pageMm.height(),
                               cell.width() / sheet.pageMm.width(), cell.height() / sheet.pageMm.height());
            const auto rowOf = [&](const PdfWord& word) {
                return int((word.centre.y() - share.top()) / share.height() * rows);
            };
            const auto inPlace = [&](const PdfWord& word, const QString& text) {
                return word.text == text && word.page == label / perPage && share.contains(word.centre) &&
                       rowOf(word) == i % rows;
            };
            const QString mode = log[size_t(i)].Mode;
            QCOMPARE(pdf.Count(mode), 1);
            const bool modeThere = std::ranges::any_of(pdf.words, [&](const PdfWord& w) { return inPlace(w, mode); });
            const bool callThere =
                std::ranges::any_of(pdf.words, [&](const PdfWord& w) { return inPlace(w, log[size_t(i)].Call); });
            QVERIFY2(modeThere && callThere, qPrintable(mode));
            ++found;
        }
        QCOMPARE(found, contacts);
    }
};

QTEST_MAIN(TestLabelPrint)
#include "tst_labelprint.moc"
