// The device context keeps GDI's meaning: rectangle extents, pen patterns, button faces, font
// heights and text placement.

#include "platform/Dc.h"
#include "platform/RectTracker.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

// Draws through Dc onto small in-memory images and reads the pixels back, so the results are
// checked without a window. Where an image is inspected, painter and Dc live in an inner block and
// are gone before the first pixel is read. Other tests compare numbers instead: the conversion
// between Rect and QRect, the QFont a GdiFont yields, device capabilities and the tracker's hit
// codes. Many rows hold values at the int32 limits, where plain arithmetic on edges or sizes would
// overflow. The macro on this line lets Rect be a column of the test tables.
Q_DECLARE_METATYPE(Rect)

namespace {
QImage WhiteImage(int w = 120, int h = 80)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
// The top byte is masked off on both sides, so only red, green and blue count and alpha cannot
// make equal colours differ.
bool IsColor(const QImage& image, int x, int y, QRgb rgb) { return (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF); }

// Leftmost/rightmost/top/bottom non-white pixel inside a region.
QRect InkBounds(const QImage& image)
{
    // A null QRect united with another gives the other, so the first inked pixel starts the bounds
    // and a blank image returns an empty rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}
}  // namespace

// QTest runs a slot ending in _data first to fill the table, then the slot of the same name once
// for each row; the names must stay in step.
class TestDc : public QObject {
    Q_OBJECT

private slots:
    void rectangleCoversLeftTopButNotRightBottom()
    {
        QImage image = WhiteImage();
        {
            QPainter painter(&image);
            Dc dc(painter);
            // RGB() keeps red in the low byte, while qRgb() keeps it in bits 16 to 23. Dc has to
            // convert: taken over unchanged, this red pen would paint blue.
            dc.SelectPen({PS_SOLID, 1, RGB(255, 0, 0)});
            dc.SelectBrush({BS_SOLID, RGB(0, 0, 255)});
            QVERIFY(dc.Rectangle({10, 10, 30, 20}));
        }
        // Right and bottom are exclusive in Rect but inclusive in a QRect built from two points,
        // so edges 30 and 20 put the last ink at 29 and 19.
        QCOMPARE(InkBounds(image), QRect(QPoint(10, 10), QPoint(29, 19)));
        QVERIFY(IsColor(image, 10, 10, qRgb(255, 0, 0)));
        QVERIFY(IsColor(image, 29, 19, qRgb(255, 0, 0)));
        QVERIFY(IsColor(image, 15, 15, qRgb(0, 0, 255)));
    }

    void dottedPenLeavesGapsInTransparentMode()
    {
        QImage image = WhiteImage();
        {
            QPainter painter(&image);
            Dc dc(painter);
            dc.SelectPen({PS_DOT, 1, 0x000000});
            dc.SetBkMode(TRANSPARENT);
            dc.MoveTo(0, 5);
            dc.LineTo(60, 5);
        }
        int ink = 0;
        for (int x = 0; x < 60; ++x)
            ink += IsColor(image, x, 5, qRgb(0, 0, 0)) ? 1 : 0;
        // An even pattern inks about 30 of the 60 pixels; five either way allow for where it
        // starts and stops. A solid line would give 60.
        QVERIFY2(ink >= 25 && ink <= 35, qPrintable(QString::number(ink)));
    }

    void frameControlAdjustsByItsTwoEdges_data()
    {
        QTest::addColumn<unsigned>("state");
        QTest::addColumn<QRgb>("topLeft");
        QTest::newRow("raised") << unsigned(DFCS_BUTTONPUSH | DFCS_ADJUSTRECT) << qRgb(0xE3, 0xE3, 0xE3);
        QTest::newRow("pushed") << unsigned(DFCS_BUTTONPUSH | DFCS_PUSHED | DFCS_ADJUSTRECT) << qRgb(0xA0, 0xA0, 0xA0);
    }
    void frameControlAdjustsByItsTwoEdges()
    {
        QFETCH(unsigned, state);
        QFETCH(QRgb, topLeft);
        QImage image = WhiteImage();
        Rect r{10, 10, 50, 40};
        {
            QPainter painter(&image);
            Dc dc(painter);
            QVERIFY(dc.DrawFrameControl(&r, DFC_BUTTON, state));
        }
        // The rectangle is handed back as the room inside the edges, two pixels in on each side:
        // 10 becomes 12, 50 becomes 48 and 40 becomes 38, pushed or not.
        QCOMPARE(r, (Rect{12, 12, 48, 38}));
        QVERIFY(IsColor(image, 10, 10, topLeft));
        QVERIFY(IsColor(image, 30, 25, qRgb(0xF0, 0xF0, 0xF0)));
    }

    void fontHeightSignChoosesEmOrCell()
    {
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Arial");
        // A negative height is the em size and goes straight into the pixel size; the positive one
        // below is the whole cell, ascent plus descent.
        lf.lfHeight = -17;
        GdiFont em;
        em.CreateFontIndirect(lf);
        QCOMPARE(em.ToQFont().pixelSize(), 17);

        lf.lfHeight = 40;
        GdiFont cell;
        cell.CreateFontIndirect(lf);
        const QFontMetrics metrics(cell.ToQFont());
        // The pixel size has to be found from the cell height through the font's metrics, and
        // rounding may leave it one pixel off 40.
        QVERIFY2(std::abs(metrics.ascent() + metrics.descent() - 40) <= 1,
                 qPrintable(QString::number(metrics.ascent() + metrics.descent())));
    }

    void drawTextPlacesSingleLinesByFlags_data()
    {
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<int>("side");  // 0 left/top, 1 centre, 2 right/bottom
        QTest::newRow("left top") << unsigned(DT_SINGLELINE) << 0;
        QTest::newRow("centre") << unsigned(DT_SINGLELINE | DT_CENTER | DT_VCENTER) << 1;
        QTest::newRow("right bottom") << unsigned(DT_SINGLELINE | DT_RIGHT | DT_BOTTOM) << 2;
    }
    void drawTextPlacesSingleLinesByFlags()
    {
        QFETCH(unsigned, format);
        QFETCH(int, side);
        QImage image = WhiteImage(200, 100);
        {
            QPainter painter(&image);
            Dc dc(painter);
            LogFont lf;
            lf.lfHeight = -17;
            lf.lfFaceName = QStringLiteral("Arial");
            GdiFont font;
            font.CreateFontIndirect(lf);
            dc.SelectFont(font);
            dc.SetBkMode(TRANSPARENT);
            Rect box{0, 0, 200, 100};
            QVERIFY(dc.DrawText(QStringLiteral("HH"), &box, format) > 0);
        }
        const QRect ink = InkBounds(image);
        QVERIFY(!ink.isEmpty());
        const int centreX = ink.center().x();
        const int centreY = ink.center().y();
        switch (side) {
        case 0: QVERIFY(ink.left() < 5 && ink.top() < 10); break;
        // The vertical tolerance is wider because the line's cell is centred, not its ink:
        // capitals leave the descent below the baseline empty.
        case 1: QVERIFY(std::abs(centreX - 100) <= 2 && std::abs(centreY - 50) <= 4); break;
        default: QVERIFY(ink.right() > 194 && ink.bottom() > 90); break;
        }
    }

    void textBackgroundFollowsBkMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("filled");
        QTest::newRow("transparent keeps what is below") << int(TRANSPARENT) << false;
        QTest::newRow("opaque fills the text box") << int(OPAQUE) << true;
    }
    void textBackgroundFollowsBkMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, filled);
        QImage image = WhiteImage(200, 60);
        image.fill(qRgb(0, 255, 0));
        {
            QPainter painter(&image);
            Dc dc(painter);
            dc.Rectangle({150, 0, 160, 10});  // leaves the painter in opaque mode for shapes
            dc.SetBkMode(mode);
            dc.SetBkColor(RGB(255, 255, 0));
            Rect box{0, 0, 140, 60};
            dc.DrawText(QStringLiteral("i i"), &box, DT_SINGLELINE);
        }
        int yellow = 0;
        // The scan stops at x 140, short of the rectangle drawn at 150, so only the text can add
        // yellow.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 140; ++x)
                yellow += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00u;
        QCOMPARE(yellow > 20, filled);
        // x 100 is inside the box, which ends at 140, but beyond the short text: even in opaque
        // mode the background covers the text's own extent only.
        QCOMPARE(image.pixel(100, 8) & 0xFFFFFF, 0x00FF00u);  // past the end of the text
    }

    // Rectangles from a damaged design reach the int32 limits; on their way to Qt they keep their
    // width and height representable, and Qt's rectangles come back without wrapping around.
    void extremeRectanglesStaySaturated_data()
    {
        constexpr int L = Rect::kQtLimit;
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("qt");
        QTest::newRow("ordinary") << Rect{10, 20, 110, 70} << 100 << 50 << QRect(10, 20, 100, 50);
        QTest::newRow("empty") << Rect{5, 5, 5, 5} << 0 << 0 << QRect(5, 5, 0, 0);
        // The true width, INT32_MIN - 5, does not fit and stops at INT32_MIN. The right edge is
        // held at -L, and Qt's inclusive corner lies one lower, at -L - 1.
        QTest::newRow("right and bottom at int32 minimum") << Rect{5, 7, INT32_MIN, INT32_MIN} << INT32_MIN << INT32_MIN
                                                           << QRect(QPoint(5, 7), QPoint(-L - 1, -L - 1));
        QTest::newRow("whole int32 range") << Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX} << INT32_MAX << INT32_MAX
                                           << QRect(QPoint(-L, -L), QPoint(L - 1, L - 1));
        // Each edge is held on its own: the left is cut to L, while the right is within the limit
        // and only turns inclusive, 16711936 to 16711935. Width() still works from the uncut
        // edges.
        QTest::newRow("inverted, far out") << Rect{570621952, 0, 16711936, -16711680} << 16711936 - 570621952
                                           << -16711680 << QRect(QPoint(L, 0), QPoint(16711935, -16711681));
        QTest::newRow("at zoom 2 from a damaged file") << Rect{46, 10395294, -1644167168, 0} << -1644167214 << -10395294
                                                       << QRect(QPoint(46, 10395294), QPoint(-L - 1, -1));
    }
    void extremeRectanglesStaySaturated()
    {
        QFETCH(Rect, rect);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, qt);
        QCOMPARE(rect.Width(), width);
        QCOMPARE(rect.Height(), height);
        const QRect converted = rect.ToQRect();
        QCOMPARE(converted.topLeft(), qt.topLeft());
        QCOMPARE(converted.bottomRight(), qt.bottomRight());
        // Inside Qt's range the conversion is exact both ways.
        QCOMPARE(Rect::FromQRect(converted), rect.ClampedForQt());
    }

    void qtRectanglesWiderThanInt32ComeBackWhole()
    {
        // QRect::width() of this rectangle is not representable; its corners are.
        const QRect wide(QPoint(-2000000000, -5), QPoint(2000000000, INT32_MAX));
        // Edges must come from the corners, since the width, 4000000001, overflows an int. Right
        // becomes 2000000000 + 1; bottom would pass INT32_MAX and stays there.
        QCOMPARE(Rect::FromQRect(wide), (Rect{-2000000000, -5, 2000000001, INT32_MAX}));
    }

    void shapesAndTextOfExtremeRectanglesDrawWithinTheImage_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::newRow("whole int32 range") << Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        QTest::newRow("left at int32 maximum") << Rect{INT32_MAX - 5, 0, INT32_MAX, 40};
        QTest::newRow("right at int32 minimum") << Rect{5, 7, INT32_MIN, 40};
    }
    // The pixels are not inspected: the drawing calls have to return, and then the measured box is
    // checked.
    void shapesAndTextOfExtremeRectanglesDrawWithinTheImage()
    {
        QFETCH(Rect, rect);
        QImage image = WhiteImage();
        QPainter painter(&image);
        Dc dc(painter);
        dc.SelectPen({PS_SOLID, 3, RGB(255, 0, 0)});
        dc.SelectBrush({BS_SOLID, RGB(0, 0, 255)});
        dc.Rectangle(rect);
        dc.RoundRect(rect, 10, 10);
        // DrawText takes the box by pointer and may change it, so each call starts from a fresh
        // copy of the row's rectangle.
        Rect box = rect;
        dc.DrawText(QStringLiteral("QSL"), &box, DT_SINGLELINE | DT_VCENTER);
        // Measuring never moves the left and top edges, and the edges it sets stop at the limits.
        box = rect;
        dc.DrawText(QStringLiteral("QSL"), &box, DT_SINGLELINE | DT_CALCRECT);
        QCOMPARE(box.left, rect.left);
        QCOMPARE(box.top, rect.top);
        // This holds even for the row whose right edge starts at INT32_MIN: measuring replaces
        // that edge, and next to INT32_MAX the sum of left and text width must not wrap.
        QVERIFY(box.right >= rect.left);
        QVERIFY(box.bottom >= rect.top);
    }

    // Heights and widths of a damaged font record are held before they become Qt's ints.
    void fontOfDamagedRecordIsBounded_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("stretch");
        QTest::newRow("ordinary") << -17 << 0 << 17 << int(QFont::AnyStretch);
        // INT32_MIN has no positive counterpart in an int, so the height must be bounded without
        // simply negating it.
        QTest::newRow("int32 minimum height") << INT32_MIN << 0 << kMaxFontPixelHeight << int(QFont::AnyStretch);
        QTest::newRow("huge cell height") << INT32_MAX << 0 << kMaxFontPixelHeight << int(QFont::AnyStretch);
        // A width of 0 leaves the stretch at AnyStretch; this one must end at a stretch of 1000
        // without disturbing the height.
        QTest::newRow("huge width") << -17 << INT32_MAX << 17 << 1000;
    }
    void fontOfDamagedRecordIsBounded()
    {
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(int, pixels);
        QFETCH(int, stretch);
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Arial");
        lf.lfHeight = height;
        lf.lfWidth = width;
        GdiFont font;
        font.CreateFontIndirect(lf);
        QCOMPARE(font.ToQFont().pixelSize(), pixels);
        QCOMPARE(font.ToQFont().stretch(), stretch);
    }

    void deviceCapsOfImagesAre96Dpi()
    {
        QImage image = WhiteImage();
        QPainter painter(&image);
        Dc dc(painter);
        QCOMPARE(dc.GetDeviceCaps(LOGPIXELSY), 96);
        QCOMPARE(dc.GetDeviceCaps(HORZRES), 120);
    }

    void trackerHitCodesAndMarks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("hit");
        // Rectangle (20, 20, 80, 60), handles of 5 outside it.
        QTest::newRow("far away") << QPoint(0, 0) << -1;
        // With 5-pixel handles outside the rectangle, the top-left one covers 15 to 19 on both
        // axes. Corners are numbered 0 to 3 clockwise from here, the side handles 4 to 7 clockwise
        // from the top, the rest of the tracker is 8 and a miss -1.
        QTest::newRow("top-left handle") << QPoint(17, 17) << 0;
        QTest::newRow("top-right handle") << QPoint(82, 17) << 1;
        QTest::newRow("bottom-right handle") << QPoint(82, 62) << 2;
        QTest::newRow("bottom-left handle") << QPoint(17, 62) << 3;
        QTest::newRow("top handle") << QPoint(50, 17) << 4;
        QTest::newRow("right handle") << QPoint(82, 40) << 5;
        QTest::newRow("bottom handle") << QPoint(50, 62) << 6;
        QTest::newRow("left handle") << QPoint(17, 40) << 7;
        QTest::newRow("inside") << QPoint(30, 30) << 8;
        // y 17 is in the band of the handles, but x 30 is on none of them; the point still counts
        // as the tracker's body, not as a miss.
        QTest::newRow("band between handles") << QPoint(30, 17) << 8;
    }
    void trackerHitCodesAndMarks()
    {
        QFETCH(QPoint, point);
        QFETCH(int, hit);
        CRectTracker tracker;
        tracker.m_rect = {20, 20, 80, 60};
        tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;
        tracker.m_nHandleSize = 5;
        QCOMPARE(tracker.HitTest(point), hit);

        QImage image = WhiteImage();
        {
            QPainter painter(&image);
            Dc dc(painter);
            tracker.Draw(dc);
        }
        QVERIFY(IsColor(image, 19, 40, qRgb(0, 0, 0)));  // frame one pixel outside
        QVERIFY(IsColor(image, 15, 15, qRgb(0, 0, 0)));  // corner handle
        // The tracker must leave the inside of the rectangle as it was.
        QVERIFY(IsColor(image, 40, 40, qRgb(255, 255, 255)));
    }
};

// Fonts and text drawing need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(TestDc)
#include "tst_dc.moc"
