// A print run's options on the page: where the first card goes on a partly used sheet, one
// postcard or four cards a page, printer offsets moving every mark, contacts with one station
// sharing a card, and the calibration page.

#include "ContactPointers.h"
#include "ImagePages.h"
#include "PdfText.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "fields/ComputedControl.h"
#include "fields/QsoFieldControl.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "print/CalibrationPage.h"
#include "print/CardGroups.h"
#include "print/CardLayout.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "qso/Qsos.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// SheetLayout and Rect are columns of the data tables, and QFETCH takes them out of a QVariant.
Q_DECLARE_METATYPE(SheetLayout)
Q_DECLARE_METATYPE(Rect)

namespace {

// Always black, border included, so a box that covers the card blackens its whole place.
void AddBox(Design& design, const Rect& rect)
{
    auto box = design.Factory().Create(enumRect);
    box->m_rect = rect;
    box->_Properties.BorderType = BorderSingleLine;
    box->_Properties.FillColor = 0x000000;
    box->_Properties.LineColor = 0x000000;
    design.AddWithoutHistory(std::move(box));
}

// `row` says which of a card's contacts the field shows, counted from 1. With the default, the
// field shows the first one, which is the only one on a card that is not grouped.
void AddField(Design& design, int type, const QString& text, const Rect& rect, int row = 1)
{
    auto element = design.Factory().Create(type);
    element->_Properties.Text = text;
    element->m_rect = rect;
    element->_Properties.lf.lfHeight = -16;
    // A general field needs a query besides its text: with the ADIF query, the text BAND names the
    // log field whose value is printed.
    if (type == enumField)
        element->_Properties.QueryName = QString::fromLatin1(FieldControl::kAdifQuery);
    SetContactRow(element->_Properties, row);
    design.AddWithoutHistory(std::move(element));
}

std::vector<QSO> Contacts(const QStringList& calls)
{
    std::vector<QSO> contacts(size_t(calls.size()));
    for (int i = 0; i < calls.size(); ++i)
        contacts[size_t(i)].Call = calls[i];
    return contacts;
}

// Points off the page count as not dark. FillsExactly relies on this: for a place at the page's
// edge it asks for x = -1, or for x = 1653 on a page 1653 pixels wide.
bool Dark(const QImage& page, int x, int y)
{
    return x >= 0 && y >= 0 && x < page.width() && y < page.height() && qGray(page.pixel(x, y)) < 64;
}

// A printed card fills its place to the pixel: ink along the inside of every edge, none just
// outside.
QString FillsExactly(const QImage& page, const Rect& place)
{
    // Right and bottom are exclusive, as in a Windows RECT. For a place from 0 to 2125 the last
    // column with ink is 2124, and 2125 must be blank. The result is empty if all eight probes
    // fit, otherwise it names the first that does not.
    const int midX = (place.left + place.right) / 2;
    const int midY = (place.top + place.bottom) / 2;
    const QPoint inside[] = {{place.left, midY}, {place.right - 1, midY}, {midX, place.top}, {midX, place.bottom - 1}};
    const QPoint outside[] = {{place.left - 1, midY}, {place.right, midY}, {midX, place.top - 1}, {midX, place.bottom}};
    for (const QPoint& p : inside)
        if (!Dark(page, p.x(), p.y()))
            return QStringLiteral("no ink at (%1, %2)").arg(p.x()).arg(p.y());
    for (const QPoint& p : outside)
        if (Dark(page, p.x(), p.y()))
            return QStringLiteral("ink at (%1, %2)").arg(p.x()).arg(p.y());
    return {};
}

// The page of a grey scale output as an image for pixel comparisons.
QImage Page(const Design& design, const std::vector<QSO>& log, const PrintRunOptions& options, QSize pixels, QSize mm,
            int page = 0)
{
    // Printing shows the design at zoom 1 first, as the print commands do.
    const_cast<Design&>(design).SetZoom(1);
    ImagePages output(pixels, mm);
    QslPrintJob job(design, Pointers(log), options);
    // A run that fails and a page that was not printed both give a null image, so callers have to
    // check isNull before they compare anything.
    if (job.Run(output) != QslPrintJob::Outcome::Printed || page >= output.pages.size())
        return {};
    return output.pages[page];
}

}  // namespace

class TestPrintRun : public QObject {
    Q_OBJECT

private slots:
    // Four up, the card lies turned and its sides cross the axes: 4800 * 140 / 203 = 3310 high,
    // 6800 * 90 / 288 = 2125 wide. One up on an upright page each side keeps to its own axis: 2400
    // * 90 / 203 = 1064 wide and 3400 * 140 / 288 = 1652 high.
    void startPositionAndLayout_data()
    {
        QTest::addColumn<SheetLayout>("layout");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("contacts");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("mm");
        QTest::addColumn<QList<Rect>>("places");  // a page's places, computed by hand
        QTest::addColumn<int>("pages");

        // 4800 by 6800 pixels on 203 by 288 mm: W140 = 3310, H90 = 2125, gaps of 5 pixels.
        const QList<Rect> four{
            {0, 0, 2125, 3310}, {2130, 0, 4255, 3310}, {0, 3315, 2125, 6625}, {2130, 3315, 4255, 6625}};
        // The last of 3 contacts takes position start + 2, which runs over the first sheet from
        // start 3 on. The last of 6 takes start + 5, which needs a third sheet only for start 4,
        // where it is position 9.
        for (int start = 1; start <= 4; ++start) {
            QTest::addRow("4 up, start %d, 3 contacts", start) << SheetLayout::FourUp << start << 3 << QSize(4800, 6800)
                                                               << QSize(203, 288) << four << (start + 2 > 4 ? 2 : 1);
            QTest::addRow("4 up, start %d, 6 contacts", start) << SheetLayout::FourUp << start << 6 << QSize(4800, 6800)
                                                               << QSize(203, 288) << four << (start + 5 > 8 ? 3 : 2);
        }
        // A postcard page: 140 by 90 mm at 300 dpi. Upright, filling the page.
        QTest::newRow("1 up, postcard page") << SheetLayout::OneUp << 1 << 3 << QSize(1653, 1062) << QSize(140, 90)
                                             << QList<Rect>{{0, 0, 1653, 1062}} << 3;
        // A larger upright page: the card turned in its top left corner, 90 by 140 mm.
        QTest::newRow("1 up, upright page") << SheetLayout::OneUp << 1 << 2 << QSize(2400, 3400) << QSize(203, 288)
                                            << QList<Rect>{{0, 0, 1064, 1652}} << 2;
        // A start position means nothing with one card a page.
        QTest::newRow("1 up ignores a start position") << SheetLayout::OneUp << 3 << 2 << QSize(1653, 1062)
                                                       << QSize(140, 90) << QList<Rect>{{0, 0, 1653, 1062}} << 2;
    }
    void startPositionAndLayout()
    {
        QFETCH(SheetLayout, layout);
        QFETCH(int, start);
        QFETCH(int, contacts);
        QFETCH(QSize, pixels);
        QFETCH(QSize, mm);
        QFETCH(QList<Rect>, places);
        QFETCH(int, pages);

        // Larger than the card: each card is cut to its place.
        Design design;
        AddBox(design, {-10, -10, 560, 360});
        QStringList calls;
        for (int i = 0; i < contacts; ++i)
            calls << QStringLiteral("C%1").arg(i);
        const std::vector<QSO> log = Contacts(calls);
        PrintRunOptions options;
        options.layout = layout;
        options.startPosition = start;
        ImagePages output(pixels, mm);
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log), options);
        // Contacts are not grouped here, so each one is a card. Skipped places and blank cards do
        // not count as cards.
        QCOMPARE(job.CardCount(), contacts);
        QCOMPARE(job.PageCount(), pages);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(output.pages.size(), pages);

        // Start positions count from 1, so start 3 leaves two places unused. With one card a page
        // nothing is skipped, whatever the start says.
        const int skipped = layout == SheetLayout::FourUp ? start - 1 : 0;
        for (int page = 0; page < pages; ++page) {
            for (int k = 0; k < places.size(); ++k) {
                const Rect& place = places[k];
                const QImage& image = output.pages[page];
                const QString where = QStringLiteral("page %1 place %2: ").arg(page).arg(k);
                // Places are numbered through all pages, so only the first page can have skipped
                // ones: page 1 begins with number 4, and at most 3 are skipped.
                if (page * places.size() + k < skipped) {
                    // The used part of the sheet gets nothing.
                    QVERIFY2(!Dark(image, (place.left + place.right) / 2, (place.top + place.bottom) / 2),
                             qPrintable(where + QStringLiteral("printed")));
                } else {
                    // Places after the last contact come this way too: with the default options
                    // they hold blank cards, which show the box like the others.
                    const QString fault = FillsExactly(image, place);
                    QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
                }
            }
        }
    }

    void contactsStartAtTheStartPosition_data()
    {
        QTest::addColumn<int>("start");
        for (int start = 1; start <= 4; ++start)
            QTest::addRow("start %d", start) << start;
    }
    void contactsStartAtTheStartPosition()
    {
        QFETCH(int, start);
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        Design design;
        AddField(design, enumQSOFieldCall, QStringLiteral("CALL"), {150, 150, 400, 200});
        // The calls differ from each other and from the placeholder, so a word found on a page
        // names exactly one contact.
        const std::vector<QSO> log = Contacts({"ZZ1A", "ZZ1B", "ZZ1C", "ZZ1D", "ZZ1E"});
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(path, PdfFileOutput::A4(), 150);
        PrintRunOptions options;
        options.startPosition = start;
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log), options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);
        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        for (int i = 0; i < int(log.size()); ++i) {
            const auto word = std::find_if(pdf.words.begin(), pdf.words.end(),
                                           [&](const PdfWord& w) { return w.text == log[size_t(i)].Call; });
            // Has to come before the word is read: a call that was not printed leaves the iterator
            // at the end of the list.
            QVERIFY(word != pdf.words.end());
            // The number of the place, counted from 0 through all sheets. With start 4 the second
            // contact gets 4 - 1 + 1 = 4: page 1, top left.
            const int slot = start - 1 + i;
            QCOMPARE(word->page, slot / 4);
            QCOMPARE((word->centre.x() > 0.5 ? 1 : 0) + (word->centre.y() > 0.5 ? 2 : 0), slot % 4);
        }
    }

    void theLastSheetIsFilledOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("contacts");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QList<bool>>("printed");  // the last page's places with a card

        // Five contacts leave one on the second page; the three blank cards after it are the
        // filling.
        QTest::newRow("filled: blank cards after the last contact") << 1 << 5 << true << QList<bool>{1, 1, 1, 1};
        QTest::newRow("not filled: the contacts only") << 1 << 5 << false << QList<bool>{1, 0, 0, 0};
        QTest::newRow("not filled, a full sheet") << 1 << 8 << false << QList<bool>{1, 1, 1, 1};
        // Two contacts from position 2 take places 2 and 3. The first place stays empty because it
        // is used up, the last because no filling was asked for; the next row fills only the last.
        QTest::newRow("not filled, one page from the start position") << 2 << 2 << false << QList<bool>{0, 1, 1, 0};
        QTest::newRow("filled, one page from the start position") << 2 << 2 << true << QList<bool>{0, 1, 1, 1};
        // The first contact takes the last place of the first sheet, so the second one starts a
        // new sheet at its top left. The start position counts for the first sheet only.
        QTest::newRow("not filled, over two sheets from position 4") << 4 << 2 << false << QList<bool>{1, 0, 0, 0};
        // Without contacts the design's page of blank cards is what is printed, not a filling.
        QTest::newRow("not filled, no contacts") << 1 << 0 << false << QList<bool>{1, 1, 1, 1};
        // The start position holds without contacts too: the blank cards begin at place 3.
        QTest::newRow("not filled, no contacts from position 3") << 3 << 0 << false << QList<bool>{0, 0, 1, 1};
    }
    void theLastSheetIsFilledOnlyWhenAsked()
    {
        QFETCH(int, start);
        QFETCH(int, contacts);
        QFETCH(bool, fill);
        QFETCH(QList<bool>, printed);

        Design design;
        AddBox(design, {0, 0, 550, 350});
        QStringList calls;
        for (int i = 0; i < contacts; ++i)
            calls << QStringLiteral("C%1").arg(i);
        const std::vector<QSO> log = Contacts(calls);
        PrintRunOptions options;
        options.startPosition = start;
        options.fillLastSheet = fill;
        ImagePages output({1200, 1700}, {203, 288});
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log), options);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);

        // Only the last page is looked at, since filling concerns no other.
        const QImage& last = output.pages.constLast();
        const std::vector<Rect> places = CardPositions({1200, 1700, 203, 288});
        for (int k = 0; k < printed.size(); ++k) {
            const Rect& place = places[size_t(k)];
            // Compares in both directions: a card where none belongs fails just as a card that is
            // not there. The box covers the card, so the centre of a place tells which it is.
            QVERIFY2(Dark(last, (place.left + place.right) / 2, (place.top + place.bottom) / 2) == printed[k],
                     qPrintable(QStringLiteral("place %1").arg(k)));
        }
    }

    // A negative offset moves left or up. Each shift is the offset times the pixels a millimetre,
    // rounded to the nearest pixel: 2.0 * 5.911 = 11.8 gives 12, where cutting off would give 11,
    // and -0.4 * 5.903 = -2.4 gives -2.
    void offsetsMoveEveryMark_data()
    {
        QTest::addColumn<SheetLayout>("layout");
        QTest::addColumn<QString>("stock");  // a built-in stock instead of the layout's
        QTest::addColumn<double>("xMm");
        QTest::addColumn<double>("yMm");
        QTest::addColumn<QPoint>("shift");  // device pixels, worked out by hand
        // The cells reach past the device's edges, so what moves in from there is no blank paper.
        QTest::addColumn<bool>("beyondDevice");

        // 1200 by 1700 pixels on 203 by 288 mm: 5.911 and 5.903 pixels a millimetre.
        QTest::newRow("4 up, right and down") << SheetLayout::FourUp << "" << 2.0 << 3.0 << QPoint(12, 18) << false;
        QTest::newRow("4 up, left and up") << SheetLayout::FourUp << "" << -1.5 << -0.4 << QPoint(-9, -2) << false;
        QTest::newRow("4 up, across only") << SheetLayout::FourUp << "" << 0.5 << 0.0 << QPoint(3, 0) << false;
        QTest::newRow("1 up, right and up") << SheetLayout::OneUp << "" << 4.0 << -2.5 << QPoint(24, -15) << false;
        // Cells placed in millimetres move by the same pixels.
        QTest::newRow("3 cards upright, right and down")
            << SheetLayout::FourUp << "A4, 3 cards 140 × 90 mm upright" << 2.0 << 3.0 << QPoint(12, 18) << false;
        // Perforated cards at their full size, past the small printable area.
        QTest::newRow("Letter, left and up")
            << SheetLayout::FourUp << "US Letter, 4 cards 3.5 × 5.5 in" << -1.5 << -0.4 << QPoint(-9, -2) << true;
    }
    void offsetsMoveEveryMark()
    {
        // An empty stock name leaves options.stock alone, so the layout decides. A name given here
        // must be that of a built-in stock to the letter, because the result of Find is
        // dereferenced.
        QFETCH(SheetLayout, layout);
        QFETCH(QString, stock);
        QFETCH(double, xMm);
        QFETCH(double, yMm);
        QFETCH(QPoint, shift);
        QFETCH(bool, beyondDevice);
        // Marks of every kind a card has: filled boxes, a line, text and a QSO field.
        Design design;
        // Two boxes in opposite corners of the card, so a shift that also changed the card's size
        // would move them by different amounts.
        AddBox(design, {0, 0, 40, 30});
        AddBox(design, {500, 300, 550, 350});
        auto line = design.Factory().Create(enumLine);
        line->m_rect = {100, 100, 400, 101};
        design.AddWithoutHistory(std::move(line));
        AddField(design, enmText, QStringLiteral("QSL via bureau"), {60, 200, 300, 240});
        AddField(design, enumQSOFieldCall, QStringLiteral("CALL"), {300, 150, 500, 190});
        const std::vector<QSO> log = Contacts({"ZZ9ABC", "ZZ8XY"});
        PrintRunOptions options;
        options.layout = layout;
        if (!stock.isEmpty())
            options.stock = *CardStocks::Find(CardStocks::BuiltIn(), stock);
        const QSize pixels(1200, 1700);
        const QSize mm(203, 288);
        // Printed before the offsets are set. Everything else in the options stays the same, so
        // the offsets are the only difference between the two pages.
        const QImage plain = Page(design, log, options, pixels, mm);
        options.offsetXMm = xMm;
        options.offsetYMm = yMm;
        const QImage moved = Page(design, log, options, pixels, mm);
        QVERIFY(!plain.isNull() && !moved.isNull());

        int marks = 0;
        // Every pixel of the moved page is compared with the one it should have come from. With a
        // shift of (12, 18) the pixel at (100, 100) must equal the plain page's pixel at (88, 82).
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const int fromX = x - shift.x();
                const int fromY = y - shift.y();
                const bool inside = fromX >= 0 && fromY >= 0 && fromX < pixels.width() && fromY < pixels.height();
                // The plain page does not show what lies past the device's edge, so there is
                // nothing to compare with in the strip that moves in.
                if (!inside && beyondDevice)
                    continue;
                // Where nothing is expected to move in, the strip must be pure white.
                const QRgb expected = inside ? plain.pixel(fromX, fromY) : qRgb(255, 255, 255);
                // Reports only a pixel that differs. The page has 1200 * 1700 = 2040000 of them,
                // too many for a check of its own each.
                if (moved.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
                marks += qGray(expected) < 128;
            }
        }
        // Two blank pages would match everywhere, so the comparison counts only if there was
        // enough ink on the page.
        QVERIFY(marks > 1000);
    }

    // Contacts share a card only if they follow one another in the list and have the same call.
    // The order is never changed to bring contacts of one station together.
    void groups_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("perCard");
        QTest::addColumn<QList<int>>("cards");  // contacts per card

        QTest::newRow("same call, consecutive") << QStringList{"ZZ1A", "ZZ1A", "ZZ1A", "ZZ2B"} << 6 << QList<int>{3, 1};
        QTest::newRow("the limit reached")
            << QStringList{"ZZ1A", "ZZ1A", "ZZ1A", "ZZ1A", "ZZ1A"} << 2 << QList<int>{2, 2, 1};
        // The first ZZ1A stays alone, although two more follow after ZZ2B.
        QTest::newRow("a different call in between")
            << QStringList{"ZZ1A", "ZZ2B", "ZZ1A", "ZZ1A"} << 6 << QList<int>{1, 1, 2};
        // Letter case and spaces around the call do not matter, but a suffix does: ZZ1A/P is
        // another station.
        QTest::newRow("letter case and spaces") << QStringList{"zz1a", " ZZ1A ", "ZZ1A/P"} << 6 << QList<int>{2, 1};
        // An empty call, or one made of spaces, does not even match another empty one, so contacts
        // not yet filled in do not end up on one card.
        QTest::newRow("contacts without a call share nothing") << QStringList{"", "", " "} << 6 << QList<int>{1, 1, 1};
        QTest::newRow("one a card") << QStringList{"ZZ1A", "ZZ1A"} << 1 << QList<int>{1, 1};
        // A limit of 0 works like 1, so there are no groups without contacts.
        QTest::newRow("a limit below one") << QStringList{"ZZ1A", "ZZ1A"} << 0 << QList<int>{1, 1};
        QTest::newRow("no contacts") << QStringList{} << 6 << QList<int>{};
    }
    void groups()
    {
        QFETCH(QStringList, calls);
        QFETCH(int, perCard);
        QFETCH(QList<int>, cards);
        const std::vector<QSO> log = Contacts(calls);
        const std::vector<const QSO*> contacts = Pointers(log);
        // The groups are views into `contacts`, not copies, so the list has to live as long as
        // they are used.
        const auto groups = GroupContacts(contacts, perCard);
        QList<int> sizes;
        size_t next = 0;
        for (const auto& group : groups) {
            sizes << int(group.size());
            // Compares addresses, not calls: each group must start exactly where the one before it
            // ended.
            QCOMPARE(group.data(), contacts.data() + next);  // in order, none left out
            next += group.size();
        }
        QCOMPARE(sizes, cards);
    }

    // The smaller of the design's rows and the number asked for is the limit. With three rows the
    // five contacts split into 3 and 2, and the other station makes the third card; with two asked
    // for they split into 2, 2 and 1, which makes four cards.
    void theDesignsRowsLimitTheCards_data()
    {
        QTest::addColumn<int>("rows");     // of the design
        QTest::addColumn<int>("perCard");  // asked for
        QTest::addColumn<int>("cards");
        // Five contacts with one station and one with another.
        QTest::newRow("one row: as before") << 1 << 6 << 6;
        QTest::newRow("three rows") << 3 << 6 << 3;
        QTest::newRow("three rows, two asked for") << 3 << 2 << 4;
        QTest::newRow("six rows, not grouped") << 6 << 1 << 6;
    }
    void theDesignsRowsLimitTheCards()
    {
        QFETCH(int, rows);
        QFETCH(int, perCard);
        QFETCH(int, cards);
        Design design;
        // One date field for each row, 30 units apart and 25 high, so they do not overlap.
        for (int row = 1; row <= rows; ++row)
            AddField(design, enumQSOFieldDate, QStringLiteral("DATE"), {10, 30 * row, 200, 30 * row + 25}, row);
        QCOMPARE(DesignContactRows(design, Side::Front), rows);
        const std::vector<QSO> log = Contacts({"ZZ1A", "ZZ1A", "ZZ1A", "ZZ1A", "ZZ1A", "ZZ2B"});
        PrintRunOptions options;
        options.contactsPerCard = perCard;
        design.SetZoom(1);
        QslPrintJob job(design, Pointers(log), options);
        QCOMPARE(job.CardCount(), cards);
        // Rounded up to whole pages: 4 cards need (4 + 3) / 4 = 1 page, 6 cards need 2.
        QCOMPARE(job.PageCount(), (cards + 3) / 4);
    }

    void aGroupedCardListsItsContacts()
    {
        REQUIRE_PDFTOTEXT();
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("log.adi"));
        {
            // The block closes the file, so everything is written out before ReadAdif opens it.
            // The number in each tag is the length of the value: 4 for ZZ1A, 3 for 20m.
            QFile file(logPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<EOH>\n<CALL:4>ZZ1A<BAND:3>20m<EOR>\n<CALL:4>ZZ1A<BAND:3>40m<EOR>\n"
                       "<CALL:4>ZZ1A<BAND:3>80m<EOR>\n<CALL:4>ZZ2B<BAND:3>15m<EOR>\n");
        }
        Qsos qsos;
        QVERIFY(qsos.ReadAdif(logPath).Ok());
        // The job gets pointers into `qsos`, which has to stay unchanged until the run is over.
        std::vector<const QSO*> contacts;
        contacts.reserve(size_t(qsos.GetCount()));
        for (int i = 0; i < qsos.GetCount(); ++i)
            contacts.push_back(&qsos.GetAt(i));

        Design design;
        AddField(design, enumQSOFieldCall, QStringLiteral("CALL"), {20, 20, 300, 50});
        // The same field twice, in rows 1 and 2. This gives the design two rows, and the call
        // above prints once a card because it belongs to row 1 only.
        AddField(design, enumField, QStringLiteral("BAND"), {20, 100, 200, 130}, 1);
        AddField(design, enumField, QStringLiteral("BAND"), {20, 140, 200, 170}, 2);
        const QString path = dir.filePath(QStringLiteral("cards.pdf"));
        PdfFileOutput output(path, PdfFileOutput::A4(), 150);
        PrintRunOptions options;
        // Asks for more than the design has room for: its two rows are the limit, so the three
        // ZZ1A contacts take two cards.
        options.contactsPerCard = 6;
        design.SetZoom(1);
        QslPrintJob job(design, contacts, options);
        QCOMPARE(job.CardCount(), 3);
        QCOMPARE(job.Run(output), QslPrintJob::Outcome::Printed);

        const PdfText pdf = ReadPdf(path);
        QVERIFY(pdf.read);
        // Cards: ZZ1A with 20m and 40m, ZZ1A with 80m, ZZ2B with 15m; one call a card.
        QCOMPARE(pdf.Count(QStringLiteral("ZZ1A")), 2);
        QCOMPARE(pdf.Count(QStringLiteral("ZZ2B")), 1);
        // The quarter of the page that holds the word, 0 to 3, or -1 if it was not printed, which
        // then fails the comparison instead of reading past the list. The page itself is not
        // checked, as three cards fit on one.
        const auto place = [&](const QString& text) {
            const auto word =
                std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) { return w.text == text; });
            return word == pdf.words.end() ? -1 : (word->centre.x() > 0.5 ? 1 : 0) + (word->centre.y() > 0.5 ? 2 : 0);
        };
        QCOMPARE(place(QStringLiteral("20m")), 0);
        QCOMPARE(place(QStringLiteral("40m")), 0);
        // The third ZZ1A contact moves on to the next card, whose second row stays empty.
        QCOMPARE(place(QStringLiteral("80m")), 1);
        QCOMPARE(place(QStringLiteral("15m")), 2);
    }

    // For the stock placed in millimetres each edge is rounded by itself. At 827 / 210 = 3.938
    // pixels a millimetre the left edge is 35 * 3.938 = 137.8, so 138, and the right edge 175 *
    // 3.938 = 689.2, so 689.
    void theCalibrationPageOutlinesThePlaces_data()
    {
        QTest::addColumn<SheetLayout>("layout");
        QTest::addColumn<QString>("stock");  // a built-in stock instead of the layout's
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("mm");
        QTest::addColumn<QPointF>("offsetMm");
        QTest::addColumn<QList<Rect>>("outlines");  // places moved by the offsets, by hand

        const QList<Rect> four{
            {0, 0, 2125, 3310}, {2130, 0, 4255, 3310}, {0, 3315, 2125, 6625}, {2130, 3315, 4255, 6625}};
        QTest::newRow("4 up") << SheetLayout::FourUp << "" << QSize(4800, 6800) << QSize(203, 288) << QPointF(0, 0)
                              << four;
        // 1 mm right and 0.5 mm down: 24 and 12 pixels.
        QList<Rect> moved;
        // The horizontal scale is 4800 / 203 = 23.6 pixels a millimetre and the vertical one 6800
        // / 288, also 23.6: 1 mm rounds to 24 and 0.5 mm (11.8) to 12.
        for (const Rect& r : four)
            moved << Rect{r.left + 24, r.top + 12, r.right + 24, r.bottom + 12};
        QTest::newRow("4 up, moved") << SheetLayout::FourUp << "" << QSize(4800, 6800) << QSize(203, 288)
                                     << QPointF(1, 0.5) << moved;
        QTest::newRow("1 up") << SheetLayout::OneUp << "" << QSize(1653, 1062) << QSize(140, 90) << QPointF(0, 0)
                              << QList<Rect>{{0, 0, 1653, 1062}};
        // Borderless A4 at 100 dpi: the cells 35 mm from the left edge, 140 mm wide, 8.5, 103.5
        // and 198.5 mm from the top, 90 mm high.
        QTest::newRow("3 cards upright") << SheetLayout::FourUp << "A4, 3 cards 140 × 90 mm upright" << QSize(827, 1169)
                                         << QSize(210, 297) << QPointF(0, 0)
                                         << QList<Rect>{
                                                {138, 33, 689, 388}, {138, 407, 689, 762}, {138, 781, 689, 1136}};
    }
    void theCalibrationPageOutlinesThePlaces()
    {
        QFETCH(SheetLayout, layout);
        QFETCH(QString, stock);
        QFETCH(QSize, pixels);
        QFETCH(QSize, mm);
        QFETCH(QPointF, offsetMm);
        QFETCH(QList<Rect>, outlines);
        PrintRunOptions options;
        options.layout = layout;
        if (!stock.isEmpty())
            options.stock = *CardStocks::Find(CardStocks::BuiltIn(), stock);
        options.offsetXMm = offsetMm.x();
        options.offsetYMm = offsetMm.y();
        ImagePages output(pixels, mm);
        // Needs neither a design nor contacts: the options and the size of the card face settle
        // where the outlines go. Layout, stock and offsets must be set before this line.
        CalibrationPage calibration(options, StockFit::CardFaceMm());
        QCOMPARE(calibration.Run(output), QslPrintJob::Outcome::Printed);
        QCOMPARE(output.pages.size(), 1);
        const QImage& page = output.pages[0];
        // Taken from the width only and used for both directions, which is close enough here
        // because the scales of the two axes hardly differ on these pages.
        const double perMm = double(pixels.width()) / mm.width();
        for (const Rect& r : outlines) {
            // The outline's edges, halfway along, where no scale mark is.
            const int midY = (r.top + r.bottom) / 2 + int(perMm / 2);
            const int midX = (r.left + r.right) / 2 + int(perMm / 2);
            QVERIFY(Dark(page, r.left, midY));
            // The right and bottom edges of a place are exclusive, so its last pixel is one before
            // them.
            QVERIFY(Dark(page, r.right - 1, midY));
            QVERIFY(Dark(page, midX, r.top));
            QVERIFY(Dark(page, midX, r.bottom - 1));
            // The outline lies inside the place.
            QVERIFY(!Dark(page, r.left - 1, midY));
            // On the postcard page this point lies off the paper, where Dark answers false; the
            // same goes for the row below the place.
            QVERIFY(!Dark(page, r.right, midY));
            QVERIFY(!Dark(page, midX, r.top - 1));
            QVERIFY(!Dark(page, midX, r.bottom));
            // The scale: a tick at every millimetre along the top edge, ten in the first centimetre,
            // counted across them between the edge and the left scale's first tick.
            int ticks = 0;
            // At 0.6 mm the row runs below the outline and above the left scale's first tick at 1
            // mm, so it meets only the ticks that hang from the top edge.
            const int y = r.top + int(0.6 * perMm);
            // Starts 3 pixels in, past the outline's own left edge, and ends half way between the
            // tenth and the eleventh tick. A tick is counted where white turns to dark, so one
            // several pixels wide still counts once.
            for (int x = r.left + 3; x < r.left + int(10.5 * perMm); ++x)
                ticks += Dark(page, x, y) && !Dark(page, x - 1, y);
            QCOMPARE(ticks, 10);
        }
    }
};

// The class has Q_OBJECT and is declared in this source file, so the output of moc has to be
// included below it.
QTEST_MAIN(TestPrintRun)
#include "tst_printrun.moc"
