/*
 * Checks how a page's size in pixels and millimetres becomes card rectangles and print offsets.
 * Lengths are scaled by the density of a page direction, its pixels divided by its millimetres;
 * card sizes drop the fraction, while offsets go to the nearest pixel. A page lacking a usable
 * size gives an empty list of cards or a zero offset. Lists are compared in order, so the sequence
 * of the cards is fixed here too.
 */
#include "print/CardLayout.h"

#include <QTest>

#include <climits>

Q_DECLARE_METATYPE(PageMetrics)
Q_DECLARE_METATYPE(SheetLayout)
Q_DECLARE_METATYPE(std::vector<CardPlace>)

namespace {

// The four cards of a page whose cards are `width` by `height` pixels.
std::vector<Rect> FourCards(int width, int height)
{
    // Left of the second column and top of the second row. The gap is 5 pixels in the rows written
    // out below: 2125 + 5 = 2130 and 3310 + 5 = 3315.
    const int right = width + kCardGapPixels;
    const int bottom = height + kCardGapPixels;
    // Row by row from the top left, the order in which CardPositions must return them.
    return {{0, 0, width, height},
            {right, 0, right + width, height},
            {0, bottom, width, bottom + height},
            {right, bottom, right + width, bottom + height}};
}

}  // namespace

namespace QTest {
// QCOMPARE picks this specialization by type and prints both lists when they differ. It has to
// stand before the first QCOMPARE of such lists, which would otherwise instantiate the generic
// template.
template <>
char* toString(const std::vector<Rect>& rects)
{
    QByteArray text = "{";
    for (const Rect& r : rects)
        text += QString::asprintf(" (%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom).toLatin1();
    // QTest releases the text with delete[], which matches the new[] inside qstrdup.
    return qstrdup(text + " }");
}
}  // namespace QTest

class TestCardLayout : public QObject {
    Q_OBJECT

private slots:
    void positions_data()
    {
        QTest::addColumn<PageMetrics>("page");
        QTest::addColumn<std::vector<Rect>>("cards");

        // W140 = 4800 * 140 / 203 = 3310, H90 = 6800 * 90 / 288 = 2125: the 140 mm follow the
        // horizontal density although they stand vertically on the page.
        QTest::newRow("4800 x 6800 px, 203 x 288 mm")
            << PageMetrics{4800, 6800, 203, 288}
            << std::vector<Rect>{
                   {0, 0, 2125, 3310}, {2130, 0, 4255, 3310}, {0, 3315, 2125, 6625}, {2130, 3315, 4255, 6625}};
        // A4 at 600 dpi: W140 = 3307.3 and H90 = 2126.06, truncated.
        QTest::newRow("A4 at 600 dpi") << PageMetrics{4961, 7016, 210, 297} << FourCards(2126, 3307);
        // Without millimetres there is no density to divide by, so no card is placed; one unusable
        // direction is enough.
        QTest::newRow("no width in mm") << PageMetrics{4800, 6800, 0, 288} << std::vector<Rect>{};
        QTest::newRow("no height in mm") << PageMetrics{4800, 6800, 203, 0} << std::vector<Rect>{};
        QTest::newRow("negative size in mm") << PageMetrics{4800, 6800, -203, 288} << std::vector<Rect>{};
        // Zero pixels across would give cards without height; the list is empty instead.
        QTest::newRow("no pixels") << PageMetrics{0, 6800, 203, 288} << std::vector<Rect>{};
        // A driver claiming one millimetre for the whole width: 140 mm are 300 billion pixels,
        // which stop at the end of the coordinate range instead of wrapping round.
        QTest::newRow("huge density") << PageMetrics{INT_MAX, 6800, 1, 288}
                                      << std::vector<Rect>{{0, 0, 2125, INT_MAX},
                                                           {2130, 0, 4255, INT_MAX},
                                                           {0, INT_MAX, 2125, INT_MAX},
                                                           {2130, INT_MAX, 4255, INT_MAX}};
    }

    void positions()
    {
        QFETCH(PageMetrics, page);
        QFETCH(std::vector<Rect>, cards);
        QCOMPARE(CardPositions(page), cards);
    }

    void places_data()
    {
        QTest::addColumn<PageMetrics>("page");
        QTest::addColumn<SheetLayout>("layout");
        QTest::addColumn<std::vector<CardPlace>>("places");

        // The same rectangles as CardPositions gives for this page, each with the card's top edge
        // at the left.
        QTest::newRow("four up: the four positions, turned")
            << PageMetrics{4800, 6800, 203, 288} << SheetLayout::FourUp
            << std::vector<CardPlace>{{{0, 0, 2125, 3310}, TopEdge::Left},
                                      {{2130, 0, 4255, 3310}, TopEdge::Left},
                                      {{0, 3315, 2125, 6625}, TopEdge::Left},
                                      {{2130, 3315, 4255, 6625}, TopEdge::Left}};
        // A postcard page at 300 dpi across: 140 mm = 1653 pixels, 90 mm = 1062.
        QTest::newRow("one up on a landscape postcard: upright")
            << PageMetrics{1653, 1062, 140, 90} << SheetLayout::OneUp
            << std::vector<CardPlace>{{{0, 0, 1653, 1062}, TopEdge::Top}};
        // 90 mm follow the horizontal density, 140 mm the vertical: 4800 * 90 / 203 = 2128,
        // 6800 * 140 / 288 = 3305.
        QTest::newRow("one up on an upright page: turned")
            << PageMetrics{4800, 6800, 203, 288} << SheetLayout::OneUp
            << std::vector<CardPlace>{{{0, 0, 2128, 3305}, TopEdge::Left}};
        // Equal sides count as upright, so the card is turned: 1000 * 90 / 150 = 600 wide, and
        // 1000 * 140 / 150 = 933.3, cut to 933, high.
        QTest::newRow("one up on a square page: turned") << PageMetrics{1000, 1000, 150, 150} << SheetLayout::OneUp
                                                         << std::vector<CardPlace>{{{0, 0, 600, 933}, TopEdge::Left}};
        QTest::newRow("one up, no size") << PageMetrics{1653, 1062, 0, 90} << SheetLayout::OneUp
                                         << std::vector<CardPlace>{};
    }

    void places()
    {
        QFETCH(PageMetrics, page);
        QFETCH(SheetLayout, layout);
        QFETCH(std::vector<CardPlace>, places);
        // QVERIFY reports only the expression when this fails, not the places; the name of the
        // data row tells which page it was.
        QVERIFY(CardPlaces(page, layout) == places);
    }

    void offsets_data()
    {
        QTest::addColumn<PageMetrics>("page");
        QTest::addColumn<double>("xMm");
        QTest::addColumn<double>("yMm");
        QTest::addColumn<QPoint>("pixels");

        // 600 dpi: 23.62 pixels a millimetre.
        QTest::newRow("600 dpi, 1 mm right, 2 mm down")
            << PageMetrics{4961, 7016, 210, 297} << 1.0 << 2.0 << QPoint(24, 47);
        // -1.5 * 4961 / 210 = -35.4 and -0.5 * 7016 / 297 = -11.8. Rounding gives -35 and -12,
        // where dropping the fraction would give -11 for the second.
        QTest::newRow("600 dpi, left and up") << PageMetrics{4961, 7016, 210, 297} << -1.5 << -0.5 << QPoint(-35, -12);
        // Each direction follows its own density.
        QTest::newRow("different densities") << PageMetrics{4800, 6800, 203, 288} << 10.0 << 10.0 << QPoint(236, 236);
        // 10 pixels a millimetre across and 30 down, far enough apart that swapped densities would
        // show: 2.5 mm are 25 and 75 pixels.
        QTest::newRow("densities apart") << PageMetrics{1000, 3000, 100, 100} << 2.5 << 2.5 << QPoint(25, 75);
        QTest::newRow("none") << PageMetrics{4961, 7016, 210, 297} << 0.0 << 0.0 << QPoint(0, 0);
        // A page without a size has no density, so even 3 mm move nothing.
        QTest::newRow("no size") << PageMetrics{4961, 7016, 0, 0} << 3.0 << 3.0 << QPoint(0, 0);
    }

    void offsets()
    {
        QFETCH(PageMetrics, page);
        QFETCH(double, xMm);
        QFETCH(double, yMm);
        QFETCH(QPoint, pixels);
        QCOMPARE(OffsetPixels(page, xMm, yMm), pixels);
    }
};

QTEST_GUILESS_MAIN(TestCardLayout)
#include "tst_cardlayout.moc"
