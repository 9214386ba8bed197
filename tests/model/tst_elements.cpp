// Element drawing: borders and the inside they leave, the design-time outline and selection
// marks, text size per zoom, the line's diagonal; and the element list's zoom and cursor rules.

#include "Ink.h"
#include "PaintElement.h"
#include "model/ControlTracker.h"
#include "model/LineControl.h"
#include "model/RectControl.h"
#include "model/TextControl.h"
#include "platform/Dc.h"

#include <QImage>
#include <QTest>

namespace {
// A fresh card for each drawing, large enough for the rectangles drawn on it. Being white
// throughout, any other colour on it is something an element has painted.
QImage WhiteCard()
{
    QImage image(220, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// An RGB32 image reports its pixels with the top byte set to 0xFF. Masking it off lets the tests
// compare with plain 0xRRGGBB values.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

int CountNonWhite(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Pixel(image, x, y) != 0xFFFFFF;
    return n;
}

// Stands in for the window an element asks for the mouse and tells its cursor. The counter is
// needed because the shape starts as an arrow: the shape alone could not tell an untouched cursor
// from one set to an arrow.
class CursorView : public CursorHost {
public:
    QPoint mouse;
    Qt::CursorShape shape = Qt::ArrowCursor;
    int shapesSet = 0;
    QPoint MousePosition() const override { return mouse; }
    void SetCursorShape(Qt::CursorShape s) override
    {
        shape = s;
        ++shapesSet;
    }
};
}  // namespace

// Most tests paint one element on a white card and then look at chosen pixels, or at the inside
// rectangle that PaintElement returns. Its two flags after the element are selected and printing,
// and the zoom may follow.
class TestElements : public QObject {
    Q_OBJECT

private slots:
    void bordersLeaveTheirInside_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("lineSize");
        QTest::addColumn<Rect>("inner");
        const Rect r{10, 10, 110, 60};
        QTest::newRow("none") << 0 << 1 << r;
        // The inside lies one pixel clear of the line: 3 + 1 = 4, so left 10 becomes 14 and right
        // 110 becomes 106. The round border follows the same sum, 1 + 1 = 2.
        QTest::newRow("single, 3 pixels") << 1 << 3 << Rect{14, 14, 106, 56};
        QTest::newRow("double, 1 pixel") << 2 << 1 << Rect{14, 14, 106, 56};
        // Sunken and raised edges take three pixels more than the line size: 1 + 3 = 4 here and 2
        // + 3 = 5 in the next row.
        QTest::newRow("sunken, 1 pixel") << 3 << 1 << Rect{14, 14, 106, 56};
        QTest::newRow("raised, 2 pixels") << 4 << 2 << Rect{15, 15, 105, 55};
        QTest::newRow("round, 1 pixel") << 5 << 1 << Rect{12, 12, 108, 58};
        // A border number outside the known kinds, as a stored design might hold, must neither
        // draw a frame nor shrink the inside.
        QTest::newRow("unknown kind 7 acts as none") << 7 << 1 << r;
    }
    void bordersLeaveTheirInside()
    {
        QFETCH(int, border);
        QFETCH(int, lineSize);
        QFETCH(Rect, inner);
        RectControl element;
        element.m_rect = {10, 10, 110, 60};
        element._Properties.BorderType = border;
        element._Properties.LineSize = lineSize;
        element._Properties.FillColor = RGB(0, 255, 0);
        QImage image = WhiteCard();
        QCOMPARE(PaintElement(image, element, false, false), inner);
        // The fill is looked at for the single, double and round borders; for the others this test
        // checks the inside rectangle and no colour.
        const bool framed = border == 1 || border == 2 || border == 5;
        if (framed)
            QCOMPARE(Pixel(image, 60, 35), 0x00FF00u);  // filled with FillColor
        if (border == 2)
            QCOMPARE(Pixel(image, 12, 35), 0x000000u);  // the second frame at (12, 12, 108, 58)
    }

    // "No Colour" for the fill: a frame over a picture lets the picture show through.
    void noColourFillLeavesWhatLiesUnder_data()
    {
        QTest::addColumn<int>("border");
        for (int border : {1, 2, 5})
            QTest::addRow("border %d", border) << border;
    }
    // The card is made blue first, since on a white one a fill with white could not be told from
    // no fill. The first pixel is the middle of the element, the second lies on its left edge.
    void noColourFillLeavesWhatLiesUnder()
    {
        QFETCH(int, border);
        RectControl element;
        element.m_rect = {10, 10, 110, 60};
        element._Properties.BorderType = border;
        element._Properties.FillColor = kNoColour;
        QImage image = WhiteCard();
        image.fill(QColor(0, 0, 255));
        PaintElement(image, element, false, true);
        QCOMPARE(Pixel(image, 60, 35), 0x0000FFu);  // still the blue under it
        QCOMPARE(Pixel(image, 10, 35), 0x000000u);  // the frame is drawn
    }

    void designOutlineAndMarksOnlyWhileDesigning()
    {
        TextControl element;
        // Without a text the outline and the marks are all that can colour the card.
        element._Properties.Text.clear();
        element.m_rect = {20, 20, 90, 36};

        QImage design = WhiteCard();
        QCOMPARE(PaintElement(design, element, false, false), element.m_rect);
        int dots = 0, gaps = 0;  // along the top edge: a dotted grey outline
        // The top edge is 70 pixels long, so a strictly alternating pattern gives 35 dots and 35
        // gaps. Asking for more than 25 of each rules out a solid line without fixing where the
        // pattern starts.
        for (int x = 20; x < 90; ++x) {
            const QRgb p = Pixel(design, x, 20);
            QVERIFY(p == 0xC0C0C0u || p == 0xFFFFFFu);
            (p == 0xC0C0C0u ? dots : gaps)++;
        }
        QVERIFY2(dots > 25 && gaps > 25, qPrintable(QStringLiteral("%1 %2").arg(dots).arg(gaps)));
        QCOMPARE(Pixel(design, 15, 15), 0xFFFFFFu);  // no marks when not selected

        QImage selected = WhiteCard();
        PaintElement(selected, element, true, false);
        QCOMPARE(Pixel(selected, 15, 15), 0x000000u);  // top-left handle
        QCOMPARE(Pixel(selected, 19, 28), 0x000000u);  // frame one pixel outside

        QImage printed = WhiteCard();
        // Selected and printing at once: printing must win, and an element without text then
        // leaves the card untouched.
        PaintElement(printed, element, true, true);
        QCOMPARE(CountNonWhite(printed), 0);
    }

    void textHeightFollowsPointsAndZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zoom 1") << 1 << 17;
        QTest::newRow("zoom 2") << 2 << 34;
    }
    void textHeightFollowsPointsAndZoom()
    {
        QFETCH(int, zoom);
        QFETCH(int, pixels);
        TextControl element;
        element._Properties.Text = QStringLiteral("H");
        // The rectangle grows with the zoom, so that the larger letter has the same room in
        // proportion.
        element.m_rect = {0, 0, 70 * zoom, 16 * zoom};
        QImage image = WhiteCard();
        const ControlProperties before = element._Properties;
        PaintElement(image, element, false, true, zoom);
        // The size for the zoom must be worked out for the drawing alone. Written back to the
        // properties, it would change the design with each painting.
        QVERIFY(element._Properties == before);  // the stored size stays in points

        // Arial's capital H stands about 0.716 em tall.
        const int capHeight = InkBox(image).height();
        // At zoom 1 this is 17 * 0.716 = 12.2, so 12 pixels, and at zoom 2 it is 34 * 0.716 =
        // 24.3, so 24. One pixel either way is left for the rasterising of the letter.
        QVERIFY2(std::abs(capHeight - qRound(pixels * 0.716)) <= 1, qPrintable(QString::number(capHeight)));
    }

    void centredTextSitsInsideTheBorder()
    {
        TextControl element;
        element._Properties.Text = QStringLiteral("I");
        element._Properties.TextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        element._Properties.BorderType = 1;
        element._Properties.LineSize = 2;
        element.m_rect = {10, 10, 210, 110};
        QImage image = WhiteCard();
        QCOMPARE(PaintElement(image, element, false, true), (Rect{13, 13, 207, 107}));
        // A strip one pixel high through the middle, starting inside the frame on both sides, so
        // that the ink found is the letter's and not the border's.
        const QRect ink = InkBox(image, QRect(20, 60, 180, 1));
        QVERIFY(!ink.isEmpty());
        // The middle of the element is (10 + 210) / 2 = 110.
        QVERIFY2(std::abs(ink.center().x() - 110) <= 2, qPrintable(QString::number(ink.center().x())));
    }

    void lineRunsAlongTheDiagonal()
    {
        LineControl line;
        line.m_rect = {10, 10, 200, 18};
        QImage printed = WhiteCard();
        PaintElement(printed, line, false, true);
        QCOMPARE(Pixel(printed, 10, 10), 0x000000u);
        // Halfway along: x is 95 of 190 across, so y is 4 of 8 down, 10 + 4 = 14.
        QCOMPARE(Pixel(printed, 105, 14), 0x000000u);
        // At x = 199 the line is at 10 + 8 * 189 / 190 = 17.96, which may be drawn on either row.
        QVERIFY(Pixel(printed, 199, 17) == 0 || Pixel(printed, 199, 18) == 0);
        // This corner and the one checked next lie off the diagonal, so an outline or a line run
        // the other way would show here.
        QCOMPARE(Pixel(printed, 10, 17), 0xFFFFFFu);  // no outline on paper
        QCOMPARE(Pixel(printed, 199, 10), 0xFFFFFFu);
    }

    void zoomRescalesEveryRectangle()
    {
        CControlTracker list;
        auto element = std::make_unique<RectControl>();
        element->_nZoom = 2;
        element->m_rect = {11, 21, 151, 53};
        // The list takes ownership with the move, and this pointer stays good for as long as the
        // list holds the element.
        CControlRect* raw = element.get();
        list.Add(std::move(element));
        list.SetZoomFactor(1);
        // Halves are cut off: 11 / 2 gives 5, 21 / 2 gives 10, 151 / 2 gives 75 and 53 / 2 gives
        // 26.
        QCOMPARE(raw->m_rect, (Rect{5, 10, 75, 26}));
        QCOMPARE(raw->_nZoom, 1);
        list.SetZoomFactor(2);
        // Going back does not restore the old values: left was 11 and is now 5 * 2 = 10.
        QCOMPARE(raw->m_rect, (Rect{10, 20, 150, 52}));

        // Coordinates from a damaged file stop at the integer limits instead of wrapping.
        raw->m_rect = {INT32_MIN + 1, -5, INT32_MAX - 1, 5};
        // Set by hand so that the next call really doubles; the element was already at zoom 2.
        raw->_nZoom = 1;
        list.SetZoomFactor(2);
        QCOMPARE(raw->m_rect, (Rect{INT32_MIN, -10, INT32_MAX, 10}));
        // The true width would be 4294967295, beyond what the type holds, so it stops at the limit
        // too.
        QCOMPARE(raw->m_rect.Width(), INT32_MAX);
    }

    // Adding such a line to left = 10 would overflow. The sum has to stop at the integer limit,
    // which puts left far past right and makes the inside empty, not wrapped round to a negative
    // place.
    void borderWiderThanTheElementLeavesNoInside()
    {
        RectControl element;
        element.m_rect = {10, 10, 110, 60};
        element._Properties.BorderType = 1;
        element._Properties.LineSize = INT32_MAX;
        QImage image = WhiteCard();
        const Rect inner = PaintElement(image, element, false, true);
        QVERIFY(inner.IsEmpty());
        QCOMPARE(inner.left, INT32_MAX);
    }

    void edgeBandCursor_data()
    {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<int>("hit");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("shape");  // -1: cursor unchanged
        // Element (50, 50, 100, 80).
        QTest::newRow("3 left of the left edge, far above, hit -1") << QPoint(47, 0) << -1 << 1 << -1;
        // Mouse and element are 20 pixels apart at the left edge and 15 at the top and bottom, so
        // the hit number 8 alone changes nothing. The row before shows the opposite: near the left
        // edge's x the result is 1 even far above the element, while hit -1 picks no shape.
        QTest::newRow("inside, away from the edges") << QPoint(70, 65) << 8 << 0 << -1;
        QTest::newRow("on the right edge, hit 5") << QPoint(100, 60) << 5 << 1 << int(Qt::SizeHorCursor);
        // Four pixels below the bottom edge at 80 still counts as on the edge; the last row shows
        // that five pixels outside no longer does.
        QTest::newRow("below the bottom, hit 2") << QPoint(70, 84) << 2 << 1 << int(Qt::SizeFDiagCursor);
        QTest::newRow("on the top edge, border hit") << QPoint(70, 50) << 9 << 1 << int(Qt::PointingHandCursor);
        QTest::newRow("5 right of the right edge") << QPoint(105, 60) << 5 << 0 << -1;
    }
    void edgeBandCursor()
    {
        QFETCH(QPoint, mouse);
        QFETCH(int, hit);
        QFETCH(int, result);
        QFETCH(int, shape);
        CursorView view;
        view.mouse = mouse;
        RectControl element;
        element.m_rect = {50, 50, 100, 80};
        QCOMPARE(element.SetHitCursor(&view, hit), result);
        // The count is tested and not the shape, because the view's initial arrow would hide a
        // call that set an arrow.
        if (shape < 0) {
            QCOMPARE(view.shapesSet, 0);
        } else {
            QCOMPARE(view.shapesSet, 1);
            QCOMPARE(int(view.shape), shape);
        }
    }
};

QTEST_MAIN(TestElements)
#include "tst_elements.moc"
