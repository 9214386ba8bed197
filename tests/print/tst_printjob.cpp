// The QSO print job: where the cards of a page go, which way they are turned, which contact lands
// on which card, what the design looks like afterwards, and how a job ends when it is cancelled
// or a step fails. Pages are looked at as pictures, and PDF files through their own text.

#include "ContactPointers.h"
#include "FixtureFiles.h"
#include "ImagePages.h"
#include "PdfText.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "fields/QsoFieldControl.h"
#include "model/ControlRect.h"
#include "platform/WholeFileWriter.h"
#include "print/CardLayout.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"
#include "qso/Qsos.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Border and fill share one colour, so the rectangle is solid up to its edge and a test can judge
// it by single pixels. The design takes the element over in the last step, so `box` must not be
// used after it.
void AddBox(Design& design, const Rect& rect, COLORREF colour)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = rect;
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = colour;
    box->_Properties.LineColor = colour;
    design.AddWithoutHistory(std::move(box));
}

void AddText(Design& design, int type, const QString& text, const Rect& rect)
{
    auto element = design.Factory().Create(type);
    // QSO fields take their text and rectangle together through InitField, other elements straight
    // into their members. The cast only looks at the element; `element` keeps it until it is moved
    // into the design.
    if (auto* field = dynamic_cast<QSOFieldControl*>(element.get())) {
        field->InitField(text, rect);
    } else {
        element->_Properties.Text = text;
        element->m_rect = rect;
    }
    // As in a Windows LOGFONT, a negative height asks for the height of the characters, not of the
    // whole line cell. Set after the branch, it holds for both kinds of element.
    element->_Properties.lf.lfHeight = -20;
    design.AddWithoutHistory(std::move(element));
}

void AddTextArt(Design& design)
{
    auto art = design.Factory().Create(enumOutlinedText);
    art->_Properties.Text = QStringLiteral("DL1ABC");
    art->m_rect = {20, 20, 300, 90};
    // Comes after the text and rectangle are set and before the move, after which `art` no longer
    // holds the element.
    art->Layout();
    design.AddWithoutHistory(std::move(art));
}

// Contacts whose call signs are CALLA, CALLB, ...
std::vector<QSO> Contacts(int count)
{
    std::vector<QSO> contacts(static_cast<size_t>(count));
    // The letter is counted up from A, so Contacts(12) ends with CALLL. Call signs stay letters
    // only up to 26 contacts.
    for (int i = 0; i < count; ++i)
        contacts[size_t(i)].Call = QStringLiteral("CALL") + QChar('A' + i);
    return contacts;
}

// Grey runs from 0 (black) to 255, and below 64 counts as ink. There is no range check here: x and
// y must lie on the page.
bool Dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 64; }

// The printed card at a place of the page holds ink in its corner (the corner's 40 by 40 pixels).
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
// Probes one pixel, 20 in from both edges of the corner. The 40 unit markers of the turning test
// print about 60 pixels wide (826 / 550 = 1.5 pixels a unit), so the probe falls well inside a
// marker.
bool InkInCorner(const QImage& page, const QRect& place, Corner corner)
{
    const int x = (corner == TopLeft || corner == BottomLeft) ? place.left() + 20 : place.right() - 20;
    const int y = (corner == TopLeft || corner == TopRight) ? place.top() + 20 : place.bottom() - 20;
    return Dark(page, x, y);
}

// How many images the PDF file holds.
int StoredImages(const QString& path)
{
    // The count is of exact bytes in the raw file. A file that cannot be opened reads as empty and
    // counts 0, which the callers catch by asking for at least one image.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return int(file.readAll().count("/Subtype /Image"));
}
}  // namespace

// Lets a Corner travel through QVariant from addColumn to QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Corner)

class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void cardsFillTheirPlacesWithFivePixelGaps()
    {
        // A printer reporting 4800 by 6800 pixels on 203 by 288 mm: cards of 2125 by 3310 pixels
        // at (0, 0), (2130, 0), (0, 3315) and (2130, 3315).
        // The box is larger than the card: each card is cut to its place and reaches into no gap.
        Design design;
        // The card is 550 by 350 units, so this box sticks out by 10 on every side.
        AddBox(design, {-10, -10, 560, 360}, 0x000000);
        // The sizes follow from crossed axes, because the cards lie turned on the page: 4800 * 140
        // / 203 = 3310 pixels down and 6800 * 90 / 288 = 2125 across, both cut to whole pixels.
        ImagePages output({4800, 6800}, {203, 288});
        // The design goes to zoom 1 before the job is built. The other tests that print a design
        // keep the same order.
        design.SetZoom(1);
        QslPrintJob job(design, {});
        // A job without contacts still prints: one page with a blank card in each place.
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(output.pages.size(), 1);
        QCOMPARE(output.documentName, QStringLiteral("MevQSLPrint"));
        const QImage& page = output.pages[0];

        // The probes are the first and last pixels of the cards: columns 0 and 2124, then 2130 and
        // 2130 + 2125 - 1 = 4254; rows 3309 and 3315 on either side of the gap, and 6624 as the
        // last one.
        for (int y : {0, 1500, 3309, 3315, 5000, 6624}) {
            for (int x : {0, 2124, 2130, 4254})
                QVERIFY2(Dark(page, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            // First and last column of the gap, then the first column after the right card and the
            // last one of the page.
            for (int x : {2125, 2129, 4255, 4799})
                QVERIFY2(!Dark(page, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
        // The same for rows: 3310 and 3314 bound the gap, 6625 is the first row below the lower
        // cards.
        for (int y : {3310, 3314, 6625, 6799})
            for (int x : {0, 1000, 2130, 4254})
                QVERIFY2(!Dark(page, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // QTest calls the _data function first and then runs the test once for each row. The rows
    // describe a quarter turn anticlockwise: a point (x, y) of the card lands at (y, 550 - x), so
    // the marker around (530, 20) comes out around (20, 20), top left.
    void cardsTurnAsRotateBitmapTurnsThem_data()
    {
        QTest::addColumn<Rect>("marker");
        QTest::addColumn<Corner>("printed");
        QTest::newRow("top right becomes top left") << Rect{510, 0, 550, 40} << TopLeft;
        QTest::newRow("top left becomes bottom left") << Rect{0, 0, 40, 40} << BottomLeft;
        QTest::newRow("bottom left becomes bottom right") << Rect{0, 310, 40, 350} << BottomRight;
        QTest::newRow("bottom right becomes top right") << Rect{510, 310, 550, 350} << TopRight;
    }
    void cardsTurnAsRotateBitmapTurnsThem()
    {
        QFETCH(Rect, marker);
        QFETCH(Corner, printed);
        Design design;
        AddBox(design, marker, 0x000000);
        // About 150 dpi: cards of 531 by 826 pixels.
        ImagePages output({1200, 1700}, {203, 288});
        design.SetZoom(1);
        QslPrintJob job(design, {});
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        const QImage& page = output.pages[0];
        // All four corners are compared, not just the expected one, so a card that is mirrored or
        // printed twice over itself fails as well.
        for (const Rect& place : CardPositions({1200, 1700, 203, 288}))
            for (Corner corner : {TopLeft, TopRight, BottomLeft, BottomRight})
                QCOMPARE(InkInCorner(page, place.ToQRect(), corner), corner == printed);
    }

    void linesAndTextAreDrawnAtThePrintersResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }
    void linesAndTextAreDrawnAtThePrintersResolution()
    {
        // A card line one pixel wide (1/96 inch) prints dpi/96 printer pixels wide, with hard
        // edges: no grey of a stretched 100 dpi picture around it.
        QFETCH(int, dpi);
        Design design;
        auto line = design.Factory().Create(enumLine);
        // The line stands in the middle of the 550 units. After the quarter turn it lies level,
        // half way down the printed card.
        line->m_rect = {275, 0, 276, 350};
        line->_Properties.LineSize = 1;
        design.AddWithoutHistory(std::move(line));
        const QSize mm(200, 287);
        // At 300 dpi this gives 200 * 300 / 25.4 = 2362 by 3389 pixels, so a printer pixel is
        // 1/300 inch to within rounding.
        const QSize pixels(int(mm.width() * dpi / 25.4), int(mm.height() * dpi / 25.4));
        ImagePages output(pixels, mm);
        design.SetZoom(1);
        QslPrintJob job(design, {});
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        const QImage& page = output.pages[0];

        // The vertical card line runs across the first card, half way down it.
        const int cardHeight = pixels.width() * 140 / mm.width();
        int dark = 0, grey = 0;
        // Walks down one column across the line, 40 pixels to either side of where it is expected.
        // Column 200 is well inside the first card, which is about 1060 pixels wide at 300 dpi.
        // There the card is 2362 * 140 / 200 = 1653 high, so rows 786 to 865 are read.
        for (int y = cardHeight / 2 - 40; y < cardHeight / 2 + 40; ++y) {
            const int value = qGray(page.pixel(200, y));
            dark += value < 64;
            grey += value >= 64 && value < 192;
        }
        // The whole-number division gives 3 pixels at 300 dpi and 6 at 600 dpi; one pixel either
        // way is left for rounding.
        QVERIFY2(std::abs(dark - dpi / 96) <= 1, qPrintable(QString::number(dark)));
        QCOMPARE(grey, 0);
    }

    void contactsFillThePagesInListOrder_data()
    {
        QTest::addColumn<int>("contacts");
        QTest::addColumn<int>("pages");
        QTest::newRow("none: the design's page") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("four") << 4 << 1;
        QTest::newRow("five") << 5 << 2;
    }
    void contactsFillThePagesInListOrder()
    {
        QFETCH(int, contacts);
        QFETCH(int, pages);
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        Design design;
        // The fixed text counts the cards, one QSL for each. The call field starts with a
        // placeholder that printing has to replace.
        AddText(design, enmText, QStringLiteral("QSL"), {20, 300, 150, 340});
        AddText(design, enumQSOFieldCall, QStringLiteral("CALL"), {150, 150, 400, 200});
        const std::vector<QSO> log = Contacts(contacts);
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(path, PdfFileOutput::A4(), 150);
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log));
        QCOMPARE(job.PageCount(), pages);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);

        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        QCOMPARE(pdf.pages, pages);
        // Every place of every page holds a card, the unused ones with empty QSO fields.
        QCOMPARE(pdf.Count(QStringLiteral("QSL")), 4 * pages);
        // The placeholder itself must not be printed, neither for a contact nor on an unused card.
        // CALLA begins with CALL, so this relies on Count comparing whole words.
        QCOMPARE(pdf.Count(QStringLiteral("CALL")), 0);
        for (int i = 0; i < contacts; ++i) {
            const QString call = log[size_t(i)].Call;
            // QCOMPARE leaves the test on a mismatch, so the search below runs only for a call
            // counted exactly once.
            QCOMPARE(pdf.Count(call), 1);
            const auto word =
                std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) { return w.text == call; });
            // Four cards fill a page: the fifth contact, i = 4, is on page 1 at position 0.
            QCOMPARE(word->page, i / 4);
            // Centres are fractions of the page, so 0.5 splits it into quarters, numbered 0 top
            // left, 1 top right, 2 bottom left, 3 bottom right.
            const int position = (word->centre.x() > 0.5 ? 1 : 0) + (word->centre.y() > 0.5 ? 2 : 0);
            QCOMPARE(position, i % 4);
        }
    }

    // The job prints contacts through the design's own fields. Six contacts and two blank cards
    // pass through them here, and afterwards both texts and the rectangle must be what they were.
    void theDesignKeepsItsTexts()
    {
        Design design;
        AddText(design, enumQSOFieldCall, QStringLiteral("his call"), {150, 150, 400, 200});
        // An empty text is a case of its own: it has to come back empty, not as the value of the
        // last contact.
        AddText(design, enumQSOFieldGMT, QString(), {150, 200, 400, 250});
        const std::vector<QSO> log = Contacts(6);
        ImagePages output({1200, 1700}, {203, 288});
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log));
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(design.Elements().At(0)->_Properties.Text, QStringLiteral("his call"));
        QCOMPARE(design.Elements().At(1)->_Properties.Text, QString());
        // The extra parentheses keep the commas of the braces from splitting the macro's
        // arguments.
        QCOMPARE(design.Elements().At(0)->m_rect, (Rect{150, 150, 400, 200}));
    }

    void whatEveryCardShowsIsStoredOnce()
    {
        // Text art draws through pictures; a PDF of three pages holds no more of them than a PDF
        // of one.
        QTemporaryDir dir;
        Design design;
        AddTextArt(design);
        AddText(design, enumQSOFieldCall, QStringLiteral("CALL"), {150, 150, 400, 200});
        QList<int> stored;
        // One contact makes one page, twelve make three.
        for (int contacts : {1, 12}) {
            const std::vector<QSO> log = Contacts(contacts);
            const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(contacts));
            PdfFileOutput output(path, PdfFileOutput::A4(), 300);
            design.SetZoom(1);
            QslPrintJob job(design, Pointers(log));
            QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
            stored << StoredImages(path);
        }
        // Without this check, two files holding no image at all would compare equal and the test
        // would show nothing.
        QVERIFY(stored[0] >= 1);
        QCOMPARE(stored[1], stored[0]);
    }

    // Text art with fields is a picture of its own for every text it comes out as, and cards that
    // show the same text share theirs: calls A, A, B, A make two. Each card shows its own.
    void textArtWithFieldsIsStoredOncePerText()
    {
        QTemporaryDir dir;
        Qsos log;
        QVERIFY(
            log.ReadAdif(WriteFixture(dir.filePath(QStringLiteral("log.adi")),
                                      "<EOH>\n<CALL:4>AA1A<EOR><CALL:4>AA1A<EOR><CALL:4>BB2B<EOR><CALL:4>AA1A<EOR>\n"))
                .Ok());
        // These point into `log`, so the log has to outlive the jobs and must not change while
        // they are in use.
        std::vector<const QSO*> contacts;
        contacts.reserve(size_t(log.GetCount()));
        for (int i = 0; i < log.GetCount(); ++i)
            contacts.push_back(&log.GetAt(i));
        Design design;
        design.SetZoom(1);
        auto art = design.Factory().Create(enumOutlinedText);
        art->_Properties.Text = QStringLiteral("{CALL}");
        art->m_rect = {20, 20, 300, 90};
        design.AddWithoutHistory(std::move(art));
        // Prints the given cards to a file of their own and counts its images. A failed run gives
        // -1, which neither check below accepts.
        const auto printed = [&](const std::vector<const QSO*>& cards, const QString& name) {
            const QString path = dir.filePath(name);
            PdfFileOutput output(path, PdfFileOutput::A4(), 150);
            PrintRunOptions options;
            // Blank cards in the unused places would show the art too, without a call. Leaving
            // them out keeps the count to the texts of the contacts.
            options.fillLastSheet = false;
            QslPrintJob job(design, cards, options);
            return job.Run(output) == QslPrintJob::Outcome::Printed ? StoredImages(path) : -1;
        };
        const int one = printed({contacts[0]}, QStringLiteral("one.pdf"));
        QVERIFY(one >= 1);
        // One text may take more than one stored image, so the count is measured against `one`.
        // The four cards show two texts, AA1A and BB2B.
        QCOMPARE(printed(contacts, QStringLiteral("all.pdf")), 2 * one);

        // What the job places is what drawing the card straight away shows.
        ImagePages pages({1200, 1700}, {203, 288});
        PrintRunOptions options;
        options.fillLastSheet = false;
        QslPrintJob job(design, {contacts[2]}, options);
        QCOMPARE(job.Run(pages), QslPrintJob::Outcome::Printed);
        ImagePages other({1200, 1700}, {203, 288});
        QslPrintJob first(design, {contacts[0]}, options);
        QCOMPARE(first.Run(other), QslPrintJob::Outcome::Printed);
        // Guards the count above: images shared too widely would show the same call on both pages.
        QVERIFY(pages.pages[0] != other.pages[0]);

        // A text drawn after another shows nothing of the one before: BB2B second on the page,
        // after AA1A, is BB2B drawn first.
        const auto secondCard = [&](const std::vector<const QSO*>& cards) {
            ImagePages sheet({1200, 1700}, {203, 288});
            QslPrintJob two(design, cards, options);
            if (two.Run(sheet) != QslPrintJob::Outcome::Printed)
                return QImage();
            const QImage& page = sheet.pages[0];
            // The upper right quarter starts at x = 600, beyond the first card's 531 pixels, so
            // what the first card shows cannot enter the comparison.
            return page.copy(page.width() / 2, 0, page.width() / 2, page.height() / 2);
        };
        const QImage afterAnother = secondCard({contacts[0], contacts[2]});
        // Two null images compare equal, so a failed run has to be caught before the comparison.
        QVERIFY(!afterAnother.isNull());
        QCOMPARE(afterAnother, secondCard({contacts[2], contacts[2]}));
    }

    void cancelStopsAtOnceAndLeavesNoFile_data()
    {
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("new file") << false;
        QTest::newRow("over an older file") << true;
    }
    void cancelStopsAtOnceAndLeavesNoFile()
    {
        QFETCH(bool, olderFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        // The file object ends with this block, which closes the file and writes its content out
        // before the job runs.
        if (olderFile) {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        Design design;
        AddText(design, enumQSOFieldCall, QStringLiteral("CALL"), {150, 150, 400, 200});
        const std::vector<QSO> log = Contacts(10);
        PdfFileOutput output(path, PdfFileOutput::A4(), 300);
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log));
        QList<int> seen;
        // The job reports the card's number, counted from 1, and the total; returning false
        // cancels. Card 6 lies on the second of three pages. The total has to be the 10 contacts,
        // not the 12 places, or nothing would be cancelled.
        const auto outcome = job.Run(output, [&](int card, int cards) {
            seen << card;
            return !(card == 6 && cards == 10);
        });
        QCOMPARE(outcome, QslPrintJob::Outcome::Cancelled);
        // The 6 is the last entry: no card is reported after the one that cancelled.
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(QFile::exists(path), olderFile);
        if (olderFile) {
            QFile older(path);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
        }
        // Counts every file in the folder, so a temporary file left under another name would show
        // up too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), olderFile ? 1 : 0);
    }

    void aFailureIsReportedAndAbortsTheDocument_data()
    {
        // Pages are counted from 0 and -1 means that no page fails. The test output keeps a page
        // only once the step after it succeeds: a failure at page 1 keeps none, one at page 2
        // keeps one, and a failed finish keeps two of the three.
        QTest::addColumn<bool>("failBegin");
        QTest::addColumn<int>("failPage");
        QTest::addColumn<bool>("failFinish");
        QTest::addColumn<QslPrintJob::Outcome>("outcome");
        QTest::addColumn<int>("pagesKept");
        QTest::newRow("cannot start") << true << -1 << false << QslPrintJob::Outcome::NotStarted << 0;
        QTest::newRow("second page fails") << false << 1 << false << QslPrintJob::Outcome::Failed << 0;
        QTest::newRow("third page fails") << false << 2 << false << QslPrintJob::Outcome::Failed << 1;
        QTest::newRow("cannot finish") << false << -1 << true << QslPrintJob::Outcome::Failed << 2;
    }
    void aFailureIsReportedAndAbortsTheDocument()
    {
        QFETCH(bool, failBegin);
        QFETCH(int, failPage);
        QFETCH(bool, failFinish);
        QFETCH(QslPrintJob::Outcome, outcome);
        QFETCH(int, pagesKept);
        Design design;
        AddBox(design, {0, 0, 550, 350}, 0x000000);
        // Nine contacts need three pages, so page 2 exists and can fail.
        const std::vector<QSO> log = Contacts(9);
        ImagePages output({1200, 1700}, {203, 288});
        output.failBegin = failBegin;
        output.failPage = failPage;
        output.failFinish = failFinish;
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log));
        QCOMPARE(job.Run(output), outcome);
        QVERIFY(job.FailureText().contains(QStringLiteral("the test printer said no")));
        // Holds for a failure while finishing as well, and in that case no abort is expected
        // either.
        QCOMPARE(output.finished, false);
        // Abort ends what Begin started; a document that never started has nothing to abort.
        QCOMPARE(output.aborted, !failBegin && !failFinish);
        QCOMPARE(output.pages.size(), pagesKept);
    }

    void hugeElementsOfADamagedDesignStayOnTheirCard()
    {
        // Rectangles and fonts as a damaged file may hold them: every card is still printed,
        // cut to its place, with nothing drawn into the gaps.
        Design design;
        // The width of this rectangle is 4000000000, more than a 32-bit int can hold, so right
        // minus left overflows if worked out in int.
        const Rect huge{-2000000000, -2000000000, 2000000000, 2000000000};
        AddBox(design, {-1000000, -1000000, 1000000, 1000000}, 0x000000);
        // The casts give the list one element type; the three types stand for plain text, text art
        // and a QSO field.
        for (int type : {int(enmText), int(enumOutlinedText), int(enumQSOFieldCall)}) {
            auto element = design.Factory().Create(type);
            element->_Properties.Text = QStringLiteral("W");
            element->_Properties.lf.lfHeight = -2000000000;
            element->_Properties.ArtOutlineThickness1 = 2000000000;
            element->m_rect = huge;
            element->Layout();
            design.AddWithoutHistory(std::move(element));
        }
        const std::vector<QSO> log = Contacts(2);
        ImagePages output({1200, 1700}, {203, 288});
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log));
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        const QImage& page = output.pages[0];
        const std::vector<Rect> places = CardPositions({1200, 1700, 203, 288});
        QVERIFY(Dark(page, 100, 100));
        // The gap has a card on both sides, each with the same huge elements, so ink running over
        // from either one would show here.
        QVERIFY(!Dark(page, places[0].right + 2, 100));
        QVERIFY(!Dark(page, 100, places[0].bottom + 2));
    }

    void aPdfThatCannotBeWrittenIsNotStarted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no such folder/cards.pdf"));
        // Asks for the reason directly first, so that the job's own message can be compared with
        // it below.
        const Result<> writable = CheckWritable(path);
        QVERIFY(!writable.Ok());
        QCOMPARE(writable.Error().reason, QStringLiteral("No such file or directory"));
        Design design;
        PdfFileOutput output(path, PdfFileOutput::A4(), 300);
        design.SetZoom(1);
        QslPrintJob job(design, {});
        // The folder does not exist, so the job has to give up before its first page, and it must
        // not leave a file behind.
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::NotStarted);
        QVERIFY(job.FailureText().contains(writable.Error().reason));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
