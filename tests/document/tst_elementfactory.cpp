// What a click with each insert tool creates: kind, text, rectangle at zoom 1 and 2, the
// settings each tool gives, and the QSO grid group with its columns.

#include "document/ElementFactory.h"
#include "fields/GridControl.h"
#include "fields/QsoFieldControl.h"

#include <QTest>

// Drives the element factory through its two entry points: Create, which takes a type code, and
// CreateForTool, which takes a tool, a click point, a zoom, an area size and a running serial.
// Functions ending in _data fill a table, and Qt Test then runs the function of the same name once
// per row, with QFETCH reading the cells by column name. Declaring Rect as a metatype lets whole
// rectangles be stored in those tables. Each CreateForTool test starts its own serial at 100.
Q_DECLARE_METATYPE(Rect)

class TestElementFactory : public QObject {
    Q_OBJECT

private slots:
    void everyTypeCodeMakesItsKind()
    {
        // Ordered by type code, which starts at 1, so code 8 is looked up at index 7. A new type
        // must be added at the matching position.
        const char* classes[] = {"TextControl",       "ImageControl", "FieldControl", "ComputedControl",
                                 "GridControl",       "RectControl",  "LineControl",  "OutlinedText",
                                 "QSOGridControl",    "QSOFieldCall", "QSOFieldDate", "QSOFieldGMT",
                                 "QSOFieldFrequency", "QSOFieldRST",  "QSOFieldMode", "QSOFieldTnxPseQSL"};
        for (int type = 1; type <= 16; ++type) {
            auto element = ElementFactory::Instance().Create(type);
            // QVERIFY leaves the test function on failure, so a null element is not dereferenced
            // below.
            QVERIFY(element);
            QCOMPARE(element->_nType, type);
            QCOMPARE(QByteArray(element->ClassName()), QByteArray(classes[type - 1]));
            QCOMPARE(element->_Properties.TextFormat, IsQsoFieldType(type) ? 0x25u : 0x20u);
        }
        // The codes just outside 1 to 16 must give a null result.
        QVERIFY(!ElementFactory::Instance().Create(0));
        QVERIFY(!ElementFactory::Instance().Create(17));
    }

    // Rectangles are left, top, right, bottom. The usual box is 70 by 16 times the zoom, so at
    // zoom 2 the click at (100, 50) gives right 100 + 140 = 240 and bottom 50 + 32 = 82. Tools 8
    // and 9 have no row here because their own tests below cover them.
    void eachToolCreatesItsElement_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<int>("border");
        // A click at (100, 50).
        QTest::newRow("text box, zoom 2") << 1 << 2 << "None" << Rect{100, 50, 240, 82} << 0;
        QTest::newRow("text box, zoom 1") << 1 << 1 << "None" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("picture, zoom 1") << 2 << 1 << "None" << Rect{100, 50, 148, 98} << 0;
        QTest::newRow("picture, zoom 2") << 2 << 2 << "None" << Rect{100, 50, 196, 146} << 0;
        QTest::newRow("query field") << 3 << 1 << "<Field>" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("computed") << 4 << 2 << "<Computed>" << Rect{100, 50, 240, 82} << 0;
        // Stays 120 by 60 even at zoom 2.
        QTest::newRow("grid, not scaled") << 5 << 2 << "Grid" << Rect{100, 50, 220, 110} << 0;
        QTest::newRow("rectangle") << 6 << 1 << "None" << Rect{100, 50, 170, 66} << 1;
        QTest::newRow("line") << 7 << 2 << "None" << Rect{100, 50, 240, 82} << 0;
        QTest::newRow("call") << 10 << 1 << "CALL" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("date") << 11 << 1 << "DATE" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("gmt") << 12 << 2 << "GMT" << Rect{100, 50, 240, 82} << 0;
        QTest::newRow("frequency") << 13 << 1 << "Frequency" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("rst") << 14 << 1 << "RST" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("mode") << 15 << 1 << "Mode" << Rect{100, 50, 170, 66} << 0;
        QTest::newRow("tnx qsl") << 16 << 1 << "TnxQSL" << Rect{100, 50, 170, 66} << 0;
    }
    void eachToolCreatesItsElement()
    {
        QFETCH(int, tool);
        QFETCH(int, zoom);
        QFETCH(QString, text);
        QFETCH(Rect, rect);
        QFETCH(int, border);
        std::int32_t serial = 100;
        auto made = ElementFactory::Instance().CreateForTool(tool, {100, 50}, zoom, QSize(550, 350) * zoom, serial);
        QCOMPARE(made.size(), size_t(1));
        const CControlRect& element = *made[0];
        QCOMPARE(element._nType, tool);
        QCOMPARE(element._nZoom, zoom);
        QCOMPARE(element._Properties.Text, text);
        QCOMPARE(element.m_rect, rect);
        QCOMPARE(element._Properties.BorderType, border);
        // Only the grid tool uses up a serial number: it takes 100 as its ID and leaves 101 for
        // the next.
        QCOMPARE(serial, tool == 5 ? 101 : 100);
        if (tool == 5) {
            // The cast is unchecked and relies on the type comparison above having passed.
            const auto& grid = static_cast<const GridControl&>(element);
            QCOMPARE(grid._nID, 100);
            QCOMPARE(grid.m_arrColumns.size(), size_t(2));
            QCOMPARE(grid.m_arrColumns[1].Title, QStringLiteral("2 Column"));
            QCOMPARE(grid.m_arrColumns[1].Width, 50);
        }
    }

    void textArtStartsSizedToItsText()
    {
        std::int32_t serial = 100;
        auto made = ElementFactory::Instance().CreateForTool(8, {30, 40}, 1, QSize(550, 350), serial);
        const CControlRect& art = *made.at(0);
        QCOMPARE(art._Properties.Text, QStringLiteral("MYCALL"));
        QCOMPARE(art.m_rect.left, 30);
        QCOMPARE(art.m_rect.top, 40);
        // Text size depends on the fonts installed, so only lower bounds are checked.
        QVERIFY(art.m_rect.Width() > 100 && art.m_rect.Height() > 30);
        // A fixed 210 by 55 box would also pass the bounds above, so it is excluded here. The
        // extra parentheses keep the macro from splitting the braces at their commas.
        QVERIFY(art.m_rect != (Rect{30, 40, 240, 95}));
    }

    void qsoGridGroup_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<Rect>("grid");
        QTest::addColumn<QList<int>>("edges");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // CALL is R/12 + R/6 wide, each division truncated separately: at R = 1090 that is 90 +
        // 181 = 271, ending at 281, where R/4 would give 282. Mode takes whatever is left up to R.
        QTest::newRow("zoom 1") << 1 << Rect{10, 253, 540, 340} << QList<int>{10, 145, 235, 302, 392, 459, 540} << 282
                                << 338;
        // R = 1090: R/12 = 90, R/6 = 181, R/8 = 136.
        QTest::newRow("zoom 2") << 2 << Rect{10, 515, 1090, 690} << QList<int>{10, 281, 462, 598, 779, 915, 1090} << 573
                                << 688;
    }
    void qsoGridGroup()
    {
        QFETCH(int, zoom);
        QFETCH(Rect, grid);
        QFETCH(QList<int>, edges);
        QFETCH(int, top);
        QFETCH(int, bottom);
        std::int32_t serial = 100;
        // The click position does not matter.
        auto made = ElementFactory::Instance().CreateForTool(9, {400, 20}, zoom, QSize(550, 350) * zoom, serial);
        QCOMPARE(made.size(), size_t(7));
        QCOMPARE(made[0]->_nType, int(enumQSOGRID));
        QCOMPARE(made[0]->_Properties.Text, QStringLiteral("QSOGrid"));
        QCOMPARE(made[0]->m_rect, grid);
        const char* words[] = {"CALL", "DATE", "GMT", "Frequency", "RST", "Mode"};
        for (int i = 0; i < 6; ++i) {
            const CControlRect& field = *made[size_t(i + 1)];
            // Relies on the six field codes being consecutive and in the same order as the words.
            QCOMPARE(field._nType, enumQSOFieldCall + i);
            QCOMPARE(field._Properties.Text, QString::fromLatin1(words[i]));
            // Seven edges bound six fields, so each field's right edge is the next one's left,
            // with no gap.
            QCOMPARE(field.m_rect, (Rect{edges[i], top, edges[i + 1], bottom}));
            QCOMPARE(field._nZoom, zoom);
            QCOMPARE(field._Properties.TextFormat, 0x25u);
        }
    }
};

QTEST_MAIN(TestElementFactory)
#include "tst_elementfactory.moc"
