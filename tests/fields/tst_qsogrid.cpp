// The QSO grid as cards show it: frame and tint, the rules at the columns its right edge gives,
// the six captions centred in their bands at both zooms, the fields made with it under the
// right caption, and a transparency outside the alpha range.

#include "EditRecord.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/RenderCard.h"
#include "document/commands/DeleteElementsCommand.h"
#include "document/commands/SetRectsCommand.h"
#include "fields/QsoGridControl.h"
#include "model/ControlRect.h"
#include "qso/Qso.h"

#include <QTest>

Q_DECLARE_METATYPE(Rect)

namespace {
using Edges = QList<int>;

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

// The bounding box of the dark pixels inside the area.
QRect InkBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dark(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A new grid with its six fields, as the insert tool makes it on the card at the zoom.
Design& GridGroup(Design& design, int zoom)
{
    design.SetZoom(zoom);
    std::int32_t serial = 100;
    for (auto& element : design.Factory().CreateForTool(enumQSOGRID, {}, zoom, design.CardSize(), serial))
        design.AddWithoutHistory(std::move(element));
    return design;
}

QImage Printed(const Design& design, const QSO* contact = nullptr)
{
    RenderOptions options;
    options.printing = true;
    options.bindContact = contact != nullptr;
    options.contact = contact;
    return RenderCardImage(design, 96, options);
}

// The grid alone, without its fields.
void KeepGridOnly(Design& design)
{
    std::vector<const CControlRect*> fields;
    for (int i = 1; i < design.Elements().Count(); ++i)
        fields.push_back(design.Elements().At(i));
    design.UndoStack().push(new DeleteElementsCommand(design, fields, QStringLiteral("Delete")));
}
}  // namespace

class TestQsoGrid : public QObject {
    Q_OBJECT

private slots:
    void rulesAndCaptionsStandWhereTheColumnsAre_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<Rect>("grid");
        QTest::addColumn<int>("ruleY");
        QTest::addColumn<Edges>("edges");  // the left edge, the five rules, the right edge
        // R/6 = 90, R/12 = 45, R/8 = 67 with R = 540.
        QTest::newRow("zoom 1") << 1 << Rect{10, 253, 540, 340} << 282 << Edges{10, 145, 235, 302, 392, 459, 540};
        // R/6 = 181, R/12 = 90, R/8 = 136 with R = 1090.
        QTest::newRow("zoom 2") << 2 << Rect{10, 515, 1090, 690} << 573 << Edges{10, 281, 462, 598, 779, 915, 1090};
    }
    void rulesAndCaptionsStandWhereTheColumnsAre()
    {
        QFETCH(int, zoom);
        QFETCH(Rect, grid);
        QFETCH(int, ruleY);
        QFETCH(Edges, edges);
        Design design;
        GridGroup(design, zoom);
        QCOMPARE(design.Elements().At(0)->m_rect, grid);
        // The fields made with the grid fill its columns below the captions.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(design.Elements().At(i + 1)->m_rect, (Rect{edges[i], ruleY, edges[i + 1], grid.bottom - 2}));

        KeepGridOnly(design);
        const QImage card = Printed(design);

        // The caption rule runs from the left edge across the grid, one pixel high.
        for (int x : {grid.left + 3, 200, grid.right - 5}) {
            QVERIFY2(Dark(card, x, ruleY), qPrintable(QString::number(x)));
            QVERIFY(!Dark(card, x, ruleY + 1));
        }
        // The five column rules stand from two pixels below the top to two above the bottom, one
        // pixel wide; the data rows hold nothing else.
        for (int i = 1; i <= 5; ++i) {
            const int x = edges[i];
            QVERIFY2(!Dark(card, x, grid.top + 1) && Dark(card, x, grid.top + 2), qPrintable(QString::number(x)));
            for (int y = ruleY + 1; y < grid.bottom - 2; ++y)
                QVERIFY(Dark(card, x, y) && !Dark(card, x - 1, y) && !Dark(card, x + 1, y));
        }
        QVERIFY(InkBox(card, QRect(edges[0] + 2, ruleY + 1, 120, grid.bottom - ruleY - 4)).isNull());

        // Each caption is centred in its band, between four pixels below the top and the rule;
        // at zoom 2 it is twice as tall.
        const int bandTop = grid.top + 4;
        for (int i = 0; i < 6; ++i) {
            const int left = edges[i] + 1;
            const int right = (i == 5 ? grid.right - 2 : edges[i + 1]) - 1;
            const QRect ink = InkBox(card, QRect(left, bandTop, right - left, ruleY - bandTop));
            const QString where = QStringLiteral("caption %1: ink %2..%3 in %4..%5")
                                      .arg(i)
                                      .arg(ink.left())
                                      .arg(ink.right())
                                      .arg(left)
                                      .arg(right);
            QVERIFY2(!ink.isNull(), qPrintable(where));
            // Nothing crosses the band's edges. With the default 13 points the first caption is
            // wider than its band (about 160 pixels in 135) and is cut at both ends; the others
            // fit with room to spare.
            QVERIFY2(ink.left() >= left && ink.right() <= right, qPrintable(where));
            if (i > 0)
                QVERIFY2(ink.left() > left + 2 && ink.right() < right - 2, qPrintable(where));
            QVERIFY2(std::abs((ink.left() + ink.right()) - (edges[i] + right)) <= 3, qPrintable(where));
            QVERIFY2(std::abs((ink.top() + ink.bottom()) / 2.0 - (bandTop + ruleY) / 2.0) <= 2.5 * zoom,
                     qPrintable(where));
            if (i == 1)  // "Date": a capital and no descender, 0.716 em of 17 pixels per zoom
                QVERIFY2(std::abs(ink.height() - qRound(17 * zoom * 0.716)) <= 1, qPrintable(where));
        }
    }

    void theDataStandsUnderItsCaption_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    void theDataStandsUnderItsCaption()
    {
        QFETCH(int, zoom);
        Design design;
        GridGroup(design, zoom);
        const QSO contact{QStringLiteral("ZZ9ABC"),
                          QStringLiteral("15Mar2024"),
                          QStringLiteral("14:30"),
                          QStringLiteral("14.07400"),
                          QStringLiteral("FT8"),
                          QStringLiteral("-10"),
                          true,
                          {}};
        const QImage card = Printed(design, &contact);
        const Rect grid = design.Elements().At(0)->m_rect;
        const int ruleY = QSOGridControl::CaptionBottom(grid);
        const auto edges = QSOGridControl::ColumnEdges(grid);
        for (int i = 0; i < 6; ++i) {
            const QRect column(edges[i] + 1, ruleY + 1, edges[i + 1] - edges[i] - 2, grid.bottom - ruleY - 4);
            const QRect ink = InkBox(card, column);
            const QString where = QStringLiteral("column %1: ink %2..%3").arg(i).arg(ink.left()).arg(ink.right());
            QVERIFY2(!ink.isNull() && ink.left() > column.left() && ink.right() < column.right(), qPrintable(where));
            QVERIFY2(std::abs((ink.left() + ink.right()) - (column.left() + column.right())) <= 3, qPrintable(where));
        }
    }

    void frameAndTint_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QRgb>("inside");
        // BackColor pure blue over white paper.
        QTest::newRow("none") << 0 << QRgb(0xFFFFFF);
        QTest::newRow("half") << 128 << QRgb(0x7F7FFF);
        QTest::newRow("opaque") << 255 << QRgb(0x0000FF);
        QTest::newRow("above the range: opaque") << 300 << QRgb(0x0000FF);
        QTest::newRow("below the range: none") << -40 << QRgb(0xFFFFFF);
    }
    void frameAndTint()
    {
        QFETCH(int, transparency);
        QFETCH(QRgb, inside);
        Design design;
        GridGroup(design, 1);
        KeepGridOnly(design);
        const CControlRect& grid = *design.Elements().At(0);
        EditRecord(design, grid, [&](ControlProperties& record) {
            record.TextColor = 0x0000FF;  // red
            record.BackColor = 0xFF0000;  // blue
            record.iTransparency = transparency;
        });
        const QImage card = Printed(design);
        QCOMPARE(grid._Properties.iTransparency, transparency);

        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 1;
        };
        // Inside the grid, away from rules and captions.
        const QRgb tint = card.pixel(100, 320);
        QVERIFY2(near(tint, inside), qPrintable(QString::number(tint & 0xFFFFFF, 16)));
        // The frame's outer half stays red; its inner half lies under the tint.
        QVERIFY(near(card.pixel(9, 320), 0xFF0000));
        const int alpha = std::clamp(transparency, 0, 255);
        const QRgb innerHalf = card.pixel(10, 320);
        QVERIFY2(near(innerHalf, qRgb(255 - alpha, 0, alpha)), qPrintable(QString::number(innerHalf & 0xFFFFFF, 16)));
        // Outside the grid the card is white.
        QVERIFY(near(card.pixel(7, 320), 0xFFFFFF));
    }

    void aGridMovedRightSpreadsItsColumns()
    {
        Design design;
        GridGroup(design, 1);
        KeepGridOnly(design);
        const CControlRect& grid = *design.Elements().At(0);
        design.UndoStack().push(
            new SetRectsCommand(design, {{&grid, grid.m_rect, {20, 253, 550, 340}}}, QStringLiteral("Move")));
        // R = 550: R/6 = 91, R/12 = 45, R/8 = 68; the last caption band ends at 548.
        const auto edges = QSOGridControl::ColumnEdges(grid.m_rect);
        QCOMPARE(QList<int>(edges.begin(), edges.end()), (Edges{20, 156, 247, 315, 406, 474, 550}));
        const QImage card = Printed(design);
        for (int i = 1; i <= 5; ++i)
            QVERIFY(Dark(card, edges[i], 320));
    }
};

QTEST_MAIN(TestQsoGrid)
#include "tst_qsogrid.moc"
