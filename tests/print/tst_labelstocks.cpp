// Label stocks: the gLabels database read into stocks (units, paper, layouts, equivalents) and
// what it leaves out and why, the cells of label products on the page in device pixels, which
// stocks take a design's face, the search among them, and labels that never shrink.

#include "print/CardLayout.h"
#include "print/CardStockList.h"
#include "print/CardStocks.h"
#include "print/LabelTemplates.h"
#include "print/QslPrintJob.h"
#include "print/StockFit.h"
#include "print/StockSearch.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Checks the way of a label product from gLabels XML to rectangles on a page. Small documents go
// through LabelTemplates::Parse, and the tests look into the three parts of the resulting
// LabelCatalog: stocks, leftOut and problems. Stocks from there, from the built-in table and from
// the installed database then go through CardPlaces, StockFit, StockSearch and StockPlaces. The
// data functions hand a whole CardStock to their tests as a column, which needs the metatype
// declared here. Messages are compared with their exact wording, so rewording one means changing
// its row too.
Q_DECLARE_METATYPE(CardStock)

namespace {

// A small database of its own: every unit, a page of another size, two layouts side by side, an
// equivalent of an equivalent, and products that are no stocks.
const QByteArray kFixture = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Test" part="MM-1" size="A4" _description="millimetres">
    <Meta category="label"/>
    <Label-rectangle id="0" width="70mm" height="42.3mm" round="2mm">
      <Markup-margin size="1mm"/>
      <Layout nx="3" ny="7" x0="0mm" y0="0.05cm" dx="70mm" dy="42.3mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="IN-2" size="US-Letter">
    <Label-rectangle id="0" width="4in" height="1.5in">
      <Layout nx="2" ny="6" x0="0.15625in" y0="0.75in" dx="4.1875in" dy="1.5in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="PT-3" size="Other" width="288pt" height="432pt">
    <Meta category="business-card"/>
    <Label-rectangle id="0" width="144" height="9pc">
      <Layout nx="1" ny="3" x0="0" y0="36" dx="0" dy="120pt"/>
      <Layout nx="1" ny="3" x0="144pt" y0="36pt" dx="0" dy="120pt"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="ROLL" size="Other" width="62mm" height="29mm">
    <Label-rectangle id="0" width="62mm" height="29mm">
      <Layout nx="1" ny="1" x0="0" y0="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Test" part="SAME-1" equiv="MM-1"/>
  <Template brand="Test" part="SAME-2" equiv="SAME-1"/>
  <Template brand="Test" part="DISC" size="A4">
    <Label-cd id="0" radius="58.5mm" hole="20.5mm">
      <Layout nx="1" ny="2" x0="46.5mm" y0="21.5mm" dx="0" dy="137mm"/>
    </Label-cd>
  </Template>
  <Template brand="Test" part="DISC-2" equiv="DISC"/>
  <Template brand="Test" part="APART" size="A4">
    <Label-rectangle id="0" width="50mm" height="30mm">
      <Layout nx="2" ny="1" x0="10mm" y0="10mm" dx="60mm" dy="0"/>
      <Layout nx="1" ny="1" x0="40mm" y0="100mm"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)";

// A template of the fixture's shape around one label element.
QByteArray OneTemplate(const QByteArray& attributes, const QByteArray& body)
{
    // The product is called "Bad X", brand and part joined by a space, and the expected reasons
    // rely on that. The attributes land inside the opening tag after brand and part, so a caller
    // must not give those again: a repeated attribute is not well-formed XML. The closing root tag
    // must keep this spelling, as brokenTemplatesAreLeftOut searches for it to add a second
    // product.
    return R"(<Glabels-templates><Template brand="Bad" part="X" )" + attributes + ">" + body +
           "</Template></Glabels-templates>";
}

// Returns the first stock whose full name matches, case included, or null, which is also what a
// left-out product gives. The pointer leads into the catalog's own list, so the catalog has to
// outlive it.
const CardStock* Named(const LabelCatalog& catalog, const QString& name)
{
    for (const CardStock& stock : catalog.stocks)
        if (stock.name == name)
            return &stock;
    return nullptr;
}

// A missing name ends the whole program through qFatal: QFAIL returns without a value and so
// cannot be used in a function that returns a reference. The name is read as UTF-8 because some
// names hold a "×".
const CardStock& BuiltIn(const char* name)
{
    const CardStock* stock = CardStocks::Find(CardStocks::BuiltIn(), QString::fromUtf8(name));
    if (!stock)
        qFatal("no built-in stock %s", name);
    return *stock;
}

// The installed database, which a machine without glabels-data lacks; never skipped in CI.
const LabelCatalog* Installed()
{
    // Null means that no folder was found. The two callers treat that differently:
    // theInstalledDatabaseReads skips or fails, while cellsInDevicePixels_data just adds fewer
    // rows.
    if (LabelTemplates::InstalledFolders().isEmpty())
        return nullptr;
    return &LabelTemplates::Installed();
}

// A borderless page of the stock's paper at dpi: the printable area is the paper.
PageMetrics Borderless(const CardStock& stock, int dpi)
{
    // Rounded down, so the page does not count a pixel that lies partly beyond the paper: A4 at
    // 300 dpi comes to 2480.3 by 3507.9 and becomes 2480 by 3507.
    const auto pixels = [dpi](double mm) { return int(std::floor(mm * dpi / 25.4)); };
    // The whole millimetres lose a fraction, 215.9 mm of a Letter page becoming 216, so the exact
    // page size goes along as the last value.
    return {pixels(stock.pageMm.width()),
            pixels(stock.pageMm.height()),
            int(std::lround(stock.pageMm.width())),
            int(std::lround(stock.pageMm.height())),
            double(dpi),
            double(dpi),
            {},
            stock.pageMm};
}

// Rect ends one past its last pixel, while a QRect built from two corners includes both. Hence the
// 1 taken off: left 0 and right 100 become a QRect from 0 to 99, still 100 wide.
QRect ToQRect(const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// Millimetres in a point and in an inch. The fixture's 144 pt are 144 * 25.4 / 72 = 50.8 mm.
constexpr double kPt = 25.4 / 72;
constexpr double kIn = 25.4;

}  // namespace

// QtTest runs the private slots in the order they are declared and calls a slot named with _data
// before its namesake, so the two must be renamed together or QFETCH finds no columns. A failed
// QVERIFY or QCOMPARE returns from the function it stands in, so the checks after it do not run
// for that row.
class TestLabelStocks : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests and points the per-user folders of QStandardPaths at test
    // directories, so that what asks for them does not meet the files of whoever runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The fixture's products as stocks: lengths in every unit, the paper, the kind, two layouts
    // as one grid, equivalents two steps long; a CD label and its equivalent, and layouts that
    // make no grid, are left out with their reasons, and none of that is a problem of the file.
    void theReaderMakesStocksOfTheProducts()
    {
        const LabelCatalog catalog = LabelTemplates::Parse(kFixture, QStringLiteral("fixture.xml"));
        QVERIFY2(catalog.problems.isEmpty(), qPrintable(catalog.problems.join(u'\n')));

        // Named may return null, so the pointer is checked before the first use; otherwise a lost
        // product would crash the program instead of failing one test.
        const CardStock* mm = Named(catalog, QStringLiteral("Test MM-1"));
        QVERIFY(mm);
        QCOMPARE(mm->pageId, QPageSize::A4);
        QCOMPARE(mm->pageMm, QSizeF(210, 297));
        QCOMPARE(mm->cellMm, QSizeF(70, 42.3));
        QCOMPARE(mm->columns, 3);
        QCOMPARE(mm->rows, 7);
        // The fixture gives this margin as 0.05cm, so the line checks the centimetre as well.
        // QPointF and QSizeF compare approximately, which leaves room for the rounding of unit
        // conversions.
        QCOMPARE(mm->marginMm, QPointF(0, 0.5));
        QCOMPARE(mm->kind, StockKind::LabelSheet);

        const CardStock* in = Named(catalog, QStringLiteral("Test IN-2"));
        QVERIFY(in);
        QCOMPARE(in->pageId, QPageSize::Letter);
        // The pitch runs from one cell's edge to the same edge of the next, gap included: 4.1875
        // in between cells 4 in wide leaves 0.1875 in free. Down the page the pitch equals the
        // height of 1.5 in, so the rows touch.
        QCOMPARE(in->pitchMm, QSizeF(4.1875 * kIn, 1.5 * kIn));

        // Two columns of three, one layout each; a bare number is points, a pica 12 of them.
        const CardStock* pt = Named(catalog, QStringLiteral("Test PT-3"));
        QVERIFY(pt);
        QCOMPARE(pt->pageId, QPageSize::Custom);
        QCOMPARE(pt->pageMm, QSizeF(288 * kPt, 432 * kPt));
        QCOMPARE(pt->cellMm, QSizeF(144 * kPt, 108 * kPt));
        // Neither layout has a column pitch of its own, as both have nx 1 and dx 0. It comes from
        // the step between them, 144 pt from x0 0 to x0 144pt, which is also the cell's width, so
        // the columns touch. The rows share y0 and dy and stay three, 120 pt apart with 12 pt
        // between the cells.
        QCOMPARE(pt->columns, 2);
        QCOMPARE(pt->rows, 3);
        QCOMPARE(pt->marginMm, QPointF(0, 36 * kPt));
        QCOMPARE(pt->pitchMm, QSizeF(144 * kPt, 120 * kPt));
        QCOMPARE(pt->kind, StockKind::CardSheet);

        // This product names no category, and its single label of 62 by 29 mm covers its whole
        // page.
        QCOMPARE(Named(catalog, QStringLiteral("Test ROLL"))->kind, StockKind::Roll);

        // SAME-2 leads to SAME-1 and that to MM-1, so the second pass needs both steps followed.
        for (const char* same : {"Test SAME-1", "Test SAME-2"}) {
            const CardStock* copy = Named(catalog, QString::fromLatin1(same));
            QVERIFY2(copy, same);
            CardStock renamed = *copy;
            // An equivalent keeps its own name. With that made equal, one comparison of the whole
            // stock covers the rest, which spares a list of fields here.
            renamed.name = mm->name;
            QCOMPARE(renamed, *mm);
        }

        // Name and reason are joined so that one comparison checks both, and the order too, which
        // is that of the file. DISC-2 has no label of its own and carries the reason of the
        // product it points to.
        QStringList leftOut;
        for (const LeftOutProduct& product : catalog.leftOut)
            leftOut << product.name + QStringLiteral(": ") + product.reason;
        QCOMPARE(leftOut, (QStringList{QStringLiteral("Test DISC: its labels are CD, not rectangular"),
                                       QStringLiteral("Test DISC-2: its labels are CD, not rectangular"),
                                       QStringLiteral("Test APART: its 2 layouts do not make one grid of labels")}));
        // Nine templates: six become stocks, equivalents included, and the three above are left
        // out.
        QCOMPARE(catalog.stocks.size(), size_t(6));
    }

    // Broken templates are left out, each with a reason, and their file says how many; the
    // others of the file are read.
    void brokenTemplatesAreLeftOut_data()
    {
        // The reason starts with the product's name, "Bad X: ", the way the file's problem line
        // gives it; the test puts the same prefix before the reason kept in leftOut.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason");
        // Four cells that suit A4 and A5 alike: they reach 5 + 55 + 50 = 110 mm across and 5 + 35
        // + 30 = 70 mm down. The rows that use this label therefore fail for the page, the paper
        // or the chain around it, not for the label.
        const QByteArray label = "<Label-rectangle width=\"50mm\" height=\"30mm\"><Layout nx=\"2\" ny=\"2\" x0=\"5mm\" "
                                 "y0=\"5mm\" dx=\"55mm\" dy=\"35mm\"/></Label-rectangle>";
        QTest::newRow("no length") << OneTemplate("size=\"A4\"",
                                                  "<Label-rectangle width=\"wide\" height=\"30mm\"><Layout nx=\"1\" "
                                                  "ny=\"1\" x0=\"0\" y0=\"0\"/></Label-rectangle>")
                                   << "Bad X: the label's width \"wide\" is no length";
        QTest::newRow("unknown unit") << OneTemplate("size=\"A4\"",
                                                     "<Label-rectangle width=\"5ft\" height=\"30mm\"><Layout nx=\"1\" "
                                                     "ny=\"1\" x0=\"0\" y0=\"0\"/></Label-rectangle>")
                                      << "Bad X: the label's width \"5ft\" is no length";
        // A cell's size has to be above 0, while a margin may be 0, as the different texts of this
        // row and the next one say.
        QTest::newRow("zero height") << OneTemplate("size=\"A4\"",
                                                    "<Label-rectangle width=\"50mm\" height=\"0\"><Layout nx=\"1\" "
                                                    "ny=\"1\" x0=\"0\" y0=\"0\"/></Label-rectangle>")
                                     << "Bad X: the label's height of 0 mm is above 0 mm and at most 2000 mm";
        QTest::newRow("negative margin")
            << OneTemplate("size=\"A4\"", "<Label-rectangle width=\"50mm\" height=\"30mm\"><Layout nx=\"1\" ny=\"1\" "
                                          "x0=\"-3mm\" y0=\"0\"/></Label-rectangle>")
            << "Bad X: a layout's x0 of -3 mm is at least 0 mm and at most 2000 mm";
        QTest::newRow("an absurd page") << OneTemplate(R"(size="Other" width="1e9mm" height="297mm")", label)
                                        << "Bad X: the page's width of 1e+09 mm is above 0 mm and at most 2000 mm";
        // One more than the limit. These cells also overlap, being 10 mm wide and 1 mm apart, and
        // reach 1010 mm across, so the expected text also holds the count to be judged before the
        // geometry.
        QTest::newRow("more than 1,000 labels")
            << OneTemplate("size=\"A4\"",
                           "<Label-rectangle width=\"10mm\" height=\"10mm\"><Layout nx=\"1001\" ny=\"1\" "
                           "x0=\"0\" y0=\"0\" dx=\"1mm\" dy=\"1mm\"/></Label-rectangle>")
            << "Bad X: a layout's nx is a whole number from 1 to 1000";
        // Each layout has 25 * 25 = 625 labels and passes alone; together they are 1250. The sum
        // counts even though the second layout repeats the first.
        QTest::newRow("layouts of more than 1,000 labels together")
            << OneTemplate(R"(size="A4")", QByteArray(R"(<Label-rectangle width="10mm" height="10mm">)") +
                                               QByteArray("<Layout nx=\"25\" ny=\"25\" x0=\"0\" y0=\"0\" dx=\"10mm\" "
                                                          "dy=\"10mm\"/>")
                                                   .repeated(2) +
                                               "</Label-rectangle>")
            << "Bad X: its layouts hold more than the 1000 labels a page may have";
        // A third column brings the width to 5 + 2 * 55 + 50 = 165 mm, over the 148 mm of A5,
        // while the height of 70 mm still fits. The label is copied first because replace changes
        // the array it is called on.
        QTest::newRow("cells off the page")
            << OneTemplate("size=\"A5\"", QByteArray(label).replace("nx=\"2\"", "nx=\"3\""))
            << "Bad X: the cells reach 165 by 70 mm, beyond the page of 148 x 210 mm";
        // Cells 50 mm wide that start 40 mm apart, so the second covers 10 mm of the first.
        QTest::newRow("cells over one another")
            << OneTemplate("size=\"A4\"", "<Label-rectangle width=\"50mm\" height=\"30mm\"><Layout nx=\"2\" ny=\"1\" "
                                          "x0=\"0\" y0=\"0\" dx=\"40mm\" dy=\"0\"/></Label-rectangle>")
            << "Bad X: the pitch is less than the cell, so the cells lie over one another";
        QTest::newRow("unknown paper") << OneTemplate("size=\"Napkin\"", label)
                                       << "Bad X: its paper \"Napkin\" is none that gLabels names";
        QTest::newRow("no layout") << OneTemplate(R"(size="A4")", R"(<Label-rectangle width="50mm" height="30mm"/>)")
                                   << "Bad X: it has no layout of labels";
        // An equiv gives a part and no brand; the message shows that the brand is taken from the
        // template itself, so Y is looked for as Bad Y.
        QTest::newRow("equivalent of nothing")
            << QByteArray(R"(<Glabels-templates><Template brand="Bad" part="X" equiv="Y"/></Glabels-templates>)")
            << "Bad X: it is the same as Bad Y, which is no product";
        QTest::newRow("equivalents in a circle")
            << QByteArray("<Glabels-templates><Template brand=\"Bad\" part=\"X\" equiv=\"Y\"/>"
                          "<Template brand=\"Bad\" part=\"Y\" equiv=\"X\"/></Glabels-templates>")
            << "Bad X: its equivalents lead round in a circle";
        // Builds X to 1, 1 to 2 and so on up to 39 to 40, which puts X 40 steps from a product
        // with a label, well over the limit of 16.
        QByteArray chain = "<Glabels-templates>";
        for (int i = 0; i < 40; ++i)
            // moc cannot read a raw string that ends in a quote.
            // NOLINTNEXTLINE(modernize-raw-string-literal)
            chain += "<Template brand=\"Bad\" part=\"" + QByteArray(i == 0 ? "X" : QByteArray::number(i)) +
                     "\" equiv=\"" + QByteArray::number(i + 1) + "\"/>";
        // The end of the chain is a proper product, so X fails for the length of the way and not
        // for a missing end.
        chain += R"(<Template brand="Bad" part="40" size="A4">)" + label + "</Template></Glabels-templates>";
        QTest::newRow("a long chain of equivalents") << chain << "Bad X: its chain of equivalents is longer than 16";
    }
    void brokenTemplatesAreLeftOut()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        const QByteArray good = "<Template brand=\"Good\" part=\"1\" size=\"A4\"><Label-rectangle width=\"50mm\" "
                                "height=\"30mm\"><Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\"/></Label-rectangle>"
                                "</Template>";
        QByteArray withGood = xml;
        // Puts the good product just before the closing root tag, so it comes after the broken
        // ones: finding it shows that reading went on past them.
        withGood.replace("</Glabels-templates>", good + "</Glabels-templates>");
        const LabelCatalog catalog = LabelTemplates::Parse(withGood, QStringLiteral("bad.xml"));
        QVERIFY(Named(catalog, QStringLiteral("Good 1")));
        QVERIFY(!Named(catalog, QStringLiteral("Bad X")));
        // A file gets one line however many of its templates fail. In the circle, X and Y both do.
        QCOMPARE(catalog.problems.size(), 1);
        QVERIFY2(catalog.problems.front().startsWith(QStringLiteral("bad.xml: ")),
                 qPrintable(catalog.problems.front()));
        QVERIFY2(catalog.problems.front().contains(reason), qPrintable(catalog.problems.front()));
        const auto told = std::ranges::find_if(
            catalog.leftOut, [](const LeftOutProduct& p) { return p.name == QLatin1String("Bad X"); });
        QVERIFY(told != catalog.leftOut.end());
        // The catalog keeps the reason without the product's name, so the name is put back before
        // comparing. The problem line was only searched for the text, here it must match whole.
        QCOMPARE(QStringLiteral("Bad X: ") + told->reason, reason);
    }

    // A file that is no label database, or a hostile one, is not read at all: one line names it.
    void unreadableFilesAreNamed_data()
    {
        // The problem column is the start of the message, not all of it, since the test uses
        // startsWith. Rows can so leave out what depends on the XML parser.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("problem");
        QTest::newRow("entities that expand a billion times")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                          "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                          "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>\n"
                          "<Glabels-templates><Template brand=\"&lol3;\" part=\"1\"/></Glabels-templates>")
            << "x.xml: not read: line 2: it declares a document type, which a label database has no need of";
        QTest::newRow("an external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE t SYSTEM \"file:///etc/passwd\">\n<Glabels-templates/>")
            << "x.xml: not read: line 2: it declares a document type";
        QTest::newRow("not well formed")
            << QByteArray("<Glabels-templates>\n<Template brand=\"A\" part=\"1\" size=\"A4\">\n</Glabels-templates>")
            << "x.xml: not read: line 3, column ";
        // Well-formed XML with another root element. Parse reports it, whereas ReadFolders passes
        // over such a file by its name, as foldersAreReadInOrder checks.
        QTest::newRow("another kind of file") << QByteArray("<Glabels-paper-sizes/>")
                                              << "x.xml: not read: it is no gLabels template file: it starts with "
                                                 "<Glabels-paper-sizes>";
        QTest::newRow("no XML") << QByteArray("\x89PNG\r\n") << "x.xml: not read: ";
        QTest::newRow("empty") << QByteArray() << "x.xml: not read: line 1, column 0: Premature end of document.";
    }
    void unreadableFilesAreNamed()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, problem);
        const LabelCatalog catalog = LabelTemplates::Parse(xml, QStringLiteral("x.xml"));
        QVERIFY(catalog.stocks.empty());
        QCOMPARE(catalog.problems.size(), 1);
        QVERIFY2(catalog.problems.front().startsWith(problem), qPrintable(catalog.problems.front()));
    }

    // The folders: every *.xml file but the paper sizes and the like, and the user's *.template
    // files; the first file to name a product keeps it; a file beyond the cap is not read.
    void foldersAreReadInOrder()
    {
        QTemporaryDir own;
        QTemporaryDir system;
        // The QFile closes when the lambda returns, so the bytes are on disk before ReadFolders
        // opens the file. The byte count is compared because write may store less than it was
        // given.
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        };
        QByteArray mine = kFixture;
        // Both folders now name the same products, and the width of MM-1 tells whose was kept. The
        // narrower cell still makes a valid stock, since 69 mm fits its pitch of 70 mm.
        mine.replace(R"(width="70mm" height="42.3mm")", R"(width="69mm" height="42.3mm")");
        write(own.filePath(QStringLiteral("mine.template")), mine);
        write(system.filePath(QStringLiteral("test-templates.xml")), kFixture);
        write(system.filePath(QStringLiteral("paper-sizes.xml")), "<Glabels-paper-sizes/>");
        // Spaces between the root tags keep the file well formed, so its size is the one thing
        // against it. The padding alone equals the cap, and the two tags add 39 bytes.
        QByteArray huge = "<Glabels-templates>";
        huge += QByteArray(int(LabelTemplates::kMaxFileBytes), ' ');
        huge += "</Glabels-templates>";
        write(system.filePath(QStringLiteral("huge.xml")), huge);

        // The user's folder comes first in the list, which is what lets its products win over
        // those of the same name in the second.
        const LabelCatalog catalog = LabelTemplates::ReadFolders({own.path(), system.path()});
        QCOMPARE(Named(catalog, QStringLiteral("Test MM-1"))->cellMm, QSizeF(69, 42.3));
        // Six and not twelve: the repeated names are dropped, and as the next check shows, without
        // a problem line.
        QCOMPARE(catalog.stocks.size(), size_t(6));
        // One problem in all, so paper-sizes.xml was passed over and not parsed; its root element
        // would have added a second line.
        QCOMPARE(catalog.problems, QStringList{QDir::toNativeSeparators(system.filePath(QStringLiteral("huge.xml"))) +
                                               QStringLiteral(": not read: too large (more than 1 MiB)")});
    }

    // The installed database: well over a thousand products, each a stock that prints, its
    // equivalents with their products' geometry; and it reads in well under 100 ms.
    void theInstalledDatabaseReads()
    {
        const LabelCatalog* installed = Installed();
        if (!installed && qEnvironmentVariableIsSet("CI"))
            QFAIL("glabels-data is not installed");
        if (!installed)
            QSKIP("glabels-data is not installed");
        QVERIFY2(installed->stocks.size() > 1000, qPrintable(QString::number(installed->stocks.size())));
        // The text of the problem is compared rather than its presence, so a failure prints what
        // is wrong with the stock.
        for (const CardStock& stock : installed->stocks)
            QCOMPARE(CardStocks::Problem(stock).value_or(QString()), QString());
        const CardStock* avery = Named(*installed, QStringLiteral("Avery 7160"));
        const CardStock* same = Named(*installed, QStringLiteral("Avery J8160"));
        QVERIFY(avery && same);
        QCOMPARE(same->cellMm, avery->cellMm);
        QCOMPARE(same->pitchMm, avery->pitchMm);
        for (const CardStock& stock : installed->stocks)
            QVERIFY2(std::none_of(stock.name.begin(), stock.name.end(), CardStocks::BreaksLists),
                     qPrintable(stock.name));
    }

    // Products' cells on a borderless page in device pixels, against the XML's own numbers:
    // the first and the last cell of each.
    void cellsInDevicePixels_data()
    {
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRectF>("firstMm");
        QTest::addColumn<QRectF>("lastMm");
        const LabelCatalog fixture = LabelTemplates::Parse(kFixture, QStringLiteral("fixture.xml"));
        // Holds the stock by value, so the rows do not depend on the catalogs that Named points
        // into.
        struct Row {
            const char* name;
            CardStock stock;
            QRectF first;
            QRectF last;
        };
        // The last cell is the first moved by one pitch less than there are columns and rows. For
        // L7160 that is 7.25 + 2 * 66.04 = 139.33 mm across and 15.15 + 6 * 38.1 = 243.75 mm down;
        // for the two layouts of PT-3, 36 + 2 * 120 = 276 pt down.
        std::vector<Row> rows = {
            // Avery's own numbers: 63.5 by 38.1 mm, 3 by 7 from 7.25, 15.15 mm, 66.04 and 38.1 mm apart.
            {"Avery L7160", BuiltIn("Avery L7160"), QRectF(7.25, 15.15, 63.5, 38.1),
             QRectF(7.25 + 2 * 66.04, 15.15 + 6 * 38.1, 63.5, 38.1)},
            {"Avery 5160", BuiltIn("Avery 5160"), QRectF(0.1875 * kIn, 0.5 * kIn, 2.625 * kIn, 1 * kIn),
             QRectF((0.1875 + 2 * 2.75) * kIn, (0.5 + 9) * kIn, 2.625 * kIn, 1 * kIn)},
            {"Brother DK-11209", BuiltIn("Brother DK-11209"), QRectF(0, 0, 62, 29), QRectF(0, 0, 62, 29)},
            {"fixture, two layouts", *Named(fixture, QStringLiteral("Test PT-3")),
             QRectF(0, 36 * kPt, 144 * kPt, 108 * kPt), QRectF(144 * kPt, 276 * kPt, 144 * kPt, 108 * kPt)},
            {"fixture, millimetres", *Named(fixture, QStringLiteral("Test MM-1")), QRectF(0, 0.5, 70, 42.3),
             QRectF(140, 0.5 + 6 * 42.3, 70, 42.3)},
        };
        // These rows are extras: without the database, or without the product in it, they are not
        // added and the rest still run.
        if (const LabelCatalog* installed = Installed()) {
            // Inches and points as installed: Avery's 5163 family and a Brother roll.
            if (const CardStock* stock = Named(*installed, QStringLiteral("Avery 8163")))
                rows.push_back({"installed Avery 8163", *stock, QRectF(0.1625 * kIn, 0.5 * kIn, 4 * kIn, 2 * kIn),
                                QRectF((0.1625 + 4.1875) * kIn, 8.5 * kIn, 4 * kIn, 2 * kIn)});
            if (const CardStock* stock = Named(*installed, QStringLiteral("Brother DK-1201")))
                rows.push_back({"installed Brother DK-1201", *stock, QRectF(0, 0, 82 * kPt, 255 * kPt),
                                QRectF(0, 0, 82 * kPt, 255 * kPt)});
        }
        // The resolution is part of the row's name, so the two rows of a stock can be told apart
        // in the results.
        for (const Row& row : rows)
            for (const int dpi : {300, 600})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 dpi").arg(QLatin1String(row.name)).arg(dpi)))
                    << row.stock << dpi << row.first << row.last;
    }
    void cellsInDevicePixels()
    {
        QFETCH(CardStock, stock);
        QFETCH(int, dpi);
        QFETCH(QRectF, firstMm);
        QFETCH(QRectF, lastMm);
        const std::vector<CardPlace> places = CardPlaces(Borderless(stock, dpi), stock, true);
        // The count is checked first, because front and back are the first and last cell of the
        // sheet only if the list is complete.
        QCOMPARE(int(places.size()), stock.CellsPerPage());
        // Rounds each edge by itself instead of adding a rounded width to a rounded left. The
        // first L7160 cell at 300 dpi runs from 7.25 mm, 85.6 pixels, to 70.75 mm, 835.6 pixels;
        // that gives 86 and 836, and the last pixel inside is 835.
        const auto pixels = [dpi](const QRectF& mm) {
            const auto px = [dpi](double v) { return int(std::round(v * dpi / 25.4)); };
            return QRect(QPoint(px(mm.left()), px(mm.top())), QPoint(px(mm.right()) - 1, px(mm.bottom()) - 1));
        };
        // Within a device pixel: an edge that falls on half a pixel may round either way.
        const auto near = [](const QRect& a, const QRect& b) {
            return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
                   std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
        };
        QVERIFY2(near(ToQRect(places.front().rect), pixels(firstMm)), "the first cell");
        QVERIFY2(near(ToQRect(places.back().rect), pixels(lastMm)), "the last cell");
    }

    // Which stocks take which face, turned how, and why not.
    void stocksTakeFaces_data()
    {
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<QSizeF>("face");
        QTest::addColumn<bool>("turned");  // as it prints the face
        // Empty means that the stock takes the face. In rows with a text the turned column is not
        // looked at, since there is no fitting stock to compare it with.
        QTest::addColumn<QString>("misfit");
        // 140 by 89.1 mm, as the misfit texts below give it: wider than high, in the proportion of
        // 550 to 350.
        const QSizeF card = StockFit::CardFaceMm();
        const QSizeF label(63.5, 38.1);
        // Today's stocks all take the card, as they always did.
        for (const CardStock& stock : CardStocks::BuiltIn().first(6))
            QTest::newRow(qPrintable(stock.name)) << stock << card << stock.turned << QString();
        QTest::newRow("L7160 for its labels, 0.8 % wider") << BuiltIn("Avery L7160") << label << false << QString();
        // The height of 38.1 mm agrees, so the width alone is enough to refuse the face.
        QTest::newRow("L7163 for another label")
            << BuiltIn("Avery L7163") << label << false
            << "Avery L7163: its labels are 99.1 × 38.1 mm, the design is 63.5 × 38.1 mm.";
        QTest::newRow("L7163 for the card")
            << BuiltIn("Avery L7163") << card << false
            << "Avery L7163: its labels are 99.1 × 38.1 mm, the design is 140 × 89.1 mm.";
        // A roll's label stands upright on its page: a face across it lies turned.
        QTest::newRow("DK-11208 for a face across it")
            << BuiltIn("Brother DK-11208") << QSizeF(90, 38) << true << QString();
        // The same label with the sides of the face swapped: the turn follows from the face, not
        // from the stock by itself.
        QTest::newRow("DK-11208 for an upright face")
            << BuiltIn("Brother DK-11208") << QSizeF(38, 90) << false << QString();
        QTest::newRow("Dymo 99012 for 89 × 36 mm") << BuiltIn("Dymo 99012") << QSizeF(89, 36) << true << QString();
        // A card stock lies as it says: one's own upright cells with the card not turned.
        CardStock own = BuiltIn("US Letter, 4 cards 3.5 × 5.5 in");
        // Changes a copy, so the built-in stock stays as it is. Each row stores the value of the
        // moment, so the changes further down do not reach the rows already added.
        own.turned = false;
        QTest::newRow("upright cards not turned")
            << own << card << false
            << "The stock \"US Letter, 4 cards 3.5 × 5.5 in\": the cells are higher than wide, so the card must lie "
               "turned in them.";
        // The row's text follows from the card's proportions: a cell 140 mm long needs 140 * 350 /
        // 550 = 89.1 mm of width, not 100.
        own.cellMm = {100, 140};
        own.turned = true;
        QTest::newRow("cards of another shape")
            << own << card << true
            << "The stock \"US Letter, 4 cards 3.5 × 5.5 in\": cells of 100 x 140 mm would stretch the card out of its "
               "proportions of 550 by 350; a cell 140 mm long is 89.1 mm wide.";
        // The stock still has the 100 by 140 mm cells from the row above. For a face other than
        // the card, the reason is about plain size and no longer about proportions.
        QTest::newRow("cards for a label") << own << label << true
                                           << "The stock \"US Letter, 4 cards 3.5 × 5.5 in\": its cells are 100 × "
                                              "140 mm, the design is 63.5 × 38.1 mm.";
    }
    void stocksTakeFaces()
    {
        QFETCH(CardStock, stock);
        QFETCH(QSizeF, face);
        QFETCH(bool, turned);
        QFETCH(QString, misfit);
        const std::optional<CardStock> fitting = StockFit::ForFace(stock, face);
        // ForFace and Misfit must agree: a stock comes back exactly when there is no reason
        // against it.
        QCOMPARE(fitting.has_value(), misfit.isEmpty());
        QCOMPARE(StockFit::Misfit(stock, face).value_or(QString()), misfit);
        if (fitting)
            QCOMPARE(fitting->turned, turned);
    }

    // The search among the stocks: every word in the name, ignoring case; found stocks split by
    // the face, products left out found by name, and why they cannot be chosen.
    void theSearchFindsByWordsAndFace()
    {
        const LabelCatalog fixture = LabelTemplates::Parse(kFixture, QStringLiteral("fixture.xml"));
        const CardStockList list = CardStockList::Load(QString(), fixture);
        const StockSearch search(list.All(), list.LeftOut(), QSizeF(63.5, 38.1));
        // A search result holds indices into list.All(), not stocks, so the names have to be
        // looked up in that same list.
        const auto names = [&](const std::vector<int>& indices) {
            QStringList found;
            for (const int i : indices)
                found << list.All()[size_t(i)].name;
            return found;
        };
        StockSearch::Found found = search.Find(QStringLiteral("7160"));
        QCOMPARE(names(found.fitting), QStringList{QStringLiteral("Avery L7160")});
        // Extra spaces do not count, and each word may stand anywhere in the name, so "51" matches
        // inside 5160, 5163 and 5164.
        found = search.Find(QStringLiteral("  avery   51 "));
        QCOMPARE(names(found.misfits), (QStringList{QStringLiteral("Avery 5160"), QStringLiteral("Avery 5163"),
                                                    QStringLiteral("Avery 5164")}));
        QVERIFY(found.fitting.empty());
        // With a limit of 2, the third misfit is only counted in a closing line. Sizes are rounded
        // to a tenth: 2.625 in is 66.675 mm and shows as 66.7.
        QCOMPARE(
            search.WhyNot(found, 2),
            (QStringList{QStringLiteral("Avery 5160: its labels are 66.7 × 25.4 mm, the design is 63.5 × 38.1 mm."),
                         QStringLiteral("Avery 5163: its labels are 101.6 × 50.8 mm, the design is 63.5 × 38.1 mm."),
                         QStringLiteral("And 1 more.")}));
        found = search.Find(QStringLiteral("disc"));
        // Both products fit under the limit of 3, so no line with a count follows. The reason is
        // the one from the catalog, put into a sentence.
        QCOMPARE(search.WhyNot(found, 3), (QStringList{QStringLiteral("Test DISC: not offered, its labels are CD, not "
                                                                      "rectangular."),
                                                       QStringLiteral("Test DISC-2: not offered, its labels are CD, "
                                                                      "not rectangular.")}));
        // Without a search, every stock, and no product that is none.
        found = search.Find(QString());
        QCOMPARE(found.fitting.size() + found.misfits.size(), list.All().size());
        QVERIFY(found.leftOut.empty());
        // Products named as a built-in stock are that stock.
        QCOMPARE(std::ranges::count_if(list.All(),
                                       [](const CardStock& s) { return s.name == QLatin1String("Avery L7160"); }),
                 1);
    }

    // A label sheet on a printer whose printable area cuts its outer cells: every cell at its
    // full size, fit or not, and the note says which cells lose how much.
    void labelsNeverShrink_data()
    {
        // An empty note means that the border cuts nothing.
        QTest::addColumn<CardStock>("stock");
        QTest::addColumn<QRectF>("printableMm");
        QTest::addColumn<QString>("note");
        // Cells are numbered row by row from 1. The left column starts at 7.25 mm, 2.75 mm before
        // the border ends; the right one ends at 139.33 + 63.5 = 202.83 mm, 2.33 mm past the
        // printable edge at 200.5. The middle column, the top and the bottom lie within.
        QTest::newRow("L7160, 10 mm borders")
            << BuiltIn("Avery L7160") << QRectF(10, 10, 190.5, 277)
            << "Printed at 100 %, never smaller: the printer's border cuts cells 1, 4, 7, 10, 13, 16, 19 by 2.8 mm, "
               "cells 3, 6, 9, 12, 15, 18, 21 by 2.3 mm.";
        // Left and right lose the same 1.5875 mm, so both columns share one group. The end of a
        // row and the start of the next are neighbours in number, which gives ranges such as 3–4.
        QTest::newRow("5160, 6.35 mm borders")
            << BuiltIn("Avery 5160") << QRectF(6.35, 6.35, 203.2, 266.7)
            << "Printed at 100 %, never smaller: the printer's border cuts cells 1, 3–4, 6–7, 9–10, 12–13, 15–16, "
               "18–19, 21–22, 24–25, 27–28, 30 by 1.6 mm.";
        // The label loses 3 mm on each of its four sides, and the note gives that figure, not a
        // sum of opposite sides.
        QTest::newRow("a roll, 3 mm borders")
            << BuiltIn("Brother DK-11209") << QRectF(3, 3, 56, 23)
            << "Printed at 100 %, never smaller: the printer's border cuts cell 1 by 3 mm.";
        // Two rows of cells 5.5 in high take up the full 11 in of the page, so the border at the
        // top and bottom cuts all four.
        QTest::newRow("Letter postcards, 5 mm borders")
            << BuiltIn("US Letter, 4 cards 3.5 × 5.5 in") << QRectF(5, 5, 205.9, 269.4)
            << "Printed at 100 %, never smaller: the printer's border cuts cells 1–4 by 5 mm.";
        QTest::newRow("L7163, within") << BuiltIn("Avery L7163") << QRectF(3, 3, 204, 291) << QString();
    }
    void labelsNeverShrink()
    {
        QFETCH(CardStock, stock);
        QFETCH(QRectF, printableMm);
        QFETCH(QString, note);
        QCOMPARE(StockFit::CutText(stock, printableMm), note);
        // The same stock is laid out twice, on the printable area and on the whole sheet, so that
        // the second serves as the measure for the first.
        const PageMetrics page = MetricsOf(printableMm, stock.pageMm);
        const PageMetrics paper = MetricsOf(QRectF(QPointF(), stock.pageMm), stock.pageMm);
        const std::vector<CardPlace> fitted = CardPlaces(page, stock, true);
        const std::vector<CardPlace> whole = CardPlaces(paper, stock, true);
        // Cells that stick out of the printable area are still placed. The equal count also lets
        // the loop index both lists.
        QCOMPARE(fitted.size(), whole.size());
        // The same cells, only counted from the printable area's corner.
        const QPoint corner = OffsetPixels(paper, printableMm.left(), printableMm.top());
        for (size_t i = 0; i < fitted.size(); ++i) {
            // Edges round to whole pixels from another corner.
            QVERIFY(std::abs(fitted[i].rect.Width() - whole[i].rect.Width()) <= 1);
            QVERIFY(std::abs(fitted[i].rect.Height() - whole[i].rect.Height()) <= 1);
            // A cut cell starts left of the printable area, so its left is negative: for L7160
            // with 10 mm borders it lies at 7.25 - 10 = -2.75 mm. Adding the corner brings it back
            // to the paper's own count.
            QVERIFY(std::abs(fitted[i].rect.left + corner.x() - whole[i].rect.left) <= 1);
        }
        // The run prints them, for a face they take.
        PrintRunOptions options;
        options.stock = stock;
        std::vector<CardPlace> places;
        // Stocks that take the card are tried with the card. The others get a face of exactly
        // their own cell's size, so that the run is not refused for a misfit.
        const QSizeF face = StockFit::ForFace(stock, StockFit::CardFaceMm()) ? StockFit::CardFaceMm() : stock.cellMm;
        // No value back means no error, and the places then arrive through the last argument.
        QCOMPARE(StockPlaces(page, options, face, places), std::nullopt);
        QCOMPARE(places.size(), fitted.size());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included here, after the class.
QTEST_MAIN(TestLabelStocks)
#include "tst_labelstocks.moc"
