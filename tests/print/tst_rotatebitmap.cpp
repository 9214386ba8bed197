#include "print/RotateBitmap.h"

#include <QTest>

#include <cmath>

namespace {

// A picture whose every pixel has its own colour, so any misplaced pixel shows. The alpha
// varies too: a rotation reads colours without it.
QImage Numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 37 + y) % 256, (y * 53 + x * 3) % 256, (x * y + 11) % 256, (x + y) % 256));
    return image;
}

// Four quadrants of different colours: enough to tell every turn and mirror apart.
QImage Quadrants(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           x < w / 2 ? (y < h / 2 ? qRgb(200, 0, 0) : qRgb(0, 150, 0))
                                     : (y < h / 2 ? qRgb(0, 0, 220) : qRgb(40, 40, 40)));
    return image;
}

QRgb Opaque(QRgb colour) { return colour | 0xFF000000u; }

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

class TestRotateBitmap : public QObject {
    Q_OBJECT

private slots:
    // quarters: counter-clockwise quarter turns as seen on screen.
    void rightAngles_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("quarters");

        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("90") << 90.0 << 1;
        QTest::newRow("180") << 180.0 << 2;
        QTest::newRow("270") << 270.0 << 3;
        QTest::newRow("-90") << -90.0 << 3;
        QTest::newRow("-270") << -270.0 << 1;
        QTest::newRow("360") << 360.0 << 0;
        QTest::newRow("-360") << -360.0 << 0;  // normalises to 360 itself
        QTest::newRow("450") << 450.0 << 1;
        QTest::newRow("a hair below 90") << 90.0 - 1e-9 << 1;
        QTest::newRow("a hair above 180") << 180.0 + 1e-9 << 2;
        QTest::newRow("a hair below 0") << -1e-9 << 0;  // normalises to just under 360
    }

    void rightAngles()
    {
        QFETCH(double, angle);
        QFETCH(int, quarters);

        const int w = 7;
        const int h = 4;
        const QImage source = Numbered(w, h);
        const QImage turned = RotateBitmap(source, angle);
        QCOMPARE(turned.format(), QImage::Format_RGB32);
        QCOMPARE(turned.size(), quarters % 2 ? QSize(h, w) : QSize(w, h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QPoint lands[] = {{x, y}, {y, w - 1 - x}, {w - 1 - x, h - 1 - y}, {h - 1 - y, x}};
                const QPoint at = lands[quarters];
                QCOMPARE(turned.pixel(at), Opaque(source.pixel(x, y)));
            }
        }
        // The pixel-for-pixel turn is a shortcut: the area-weighted sums give the same result.
        QCOMPARE(RotateBitmapWeighted(source, angle), turned);
    }

    void cardAt90()
    {
        const QImage card = Numbered(550, 350);
        const QImage turned = RotateBitmap(card, 90);
        QCOMPARE(turned.size(), QSize(350, 550));
        QCOMPARE(turned.pixel(0, 0), Opaque(card.pixel(549, 0)));      // top right becomes top left
        QCOMPARE(turned.pixel(349, 549), Opaque(card.pixel(0, 349)));  // bottom left becomes bottom right
        QCOMPARE(turned.pixel(0, 549), Opaque(card.pixel(0, 0)));
        QCOMPARE(turned.pixel(349, 0), Opaque(card.pixel(549, 349)));
        QCOMPARE(RotateBitmapWeighted(card, 90), turned);
    }

    // At other angles: the result's size, and for every result pixel whose centre turns back
    // well inside the source the source's colour there, and white well outside it. Sources of
    // several bands of result rows check that no share is lost between bands.
    void oddAngles_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QSize>("size");

        QTest::newRow("100 x 100 at 45") << 100 << 100 << 45.0 << QSize(142, 142);
        QTest::newRow("60 x 40 at 30") << 60 << 40 << 30.0 << QSize(72, 65);
        QTest::newRow("60 x 40 at 135") << 60 << 40 << 135.0 << QSize(71, 71);
        QTest::newRow("60 x 40 at 200") << 60 << 40 << 200.0 << QSize(71, 59);
        QTest::newRow("60 x 40 at 300") << 60 << 40 << 300.0 << QSize(65, 72);
        QTest::newRow("60 x 40 at -30") << 60 << 40 << -30.0 << QSize(72, 65);
        QTest::newRow("150 x 90 at 10") << 150 << 90 << 10.0 << QSize(164, 115);
        // cos 0.6, sin 0.8: turned corners land on whole pixel positions, as at 30 degrees.
        QTest::newRow("60 x 40 at the 3-4-5 angle") << 60 << 40 << std::atan2(4.0, 3.0) * 180 / M_PI << QSize(68, 72);
    }

    void oddAngles()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, angle);
        QFETCH(QSize, size);

        const QImage source = Quadrants(w, h);
        const QImage turned = RotateBitmap(source, angle);
        QCOMPARE(turned.size(), size);
        // Where the source's quadrants meet: at whole pixels, as Quadrants() paints them.
        const int quadrantX = w / 2;
        const int quadrantY = h / 2;

        const double radians = angle * M_PI / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        int inside = 0;
        for (int v = 0; v < turned.height(); ++v) {
            for (int u = 0; u < turned.width(); ++u) {
                // Back from the result's centre to the source's, against the turn
                // (counter-clockwise on screen, y pointing down).
                const double dx = u + 0.5 - turned.width() / 2.0;
                const double dy = v + 0.5 - turned.height() / 2.0;
                const double x = dx * cosine - dy * sine + w / 2.0;
                const double y = dx * sine + dy * cosine + h / 2.0;
                const double fromEdge = std::min({x, w - x, y, h - y});
                const double fromQuadrant = std::min(std::abs(x - quadrantX), std::abs(y - quadrantY));
                if (fromEdge < -2) {
                    QCOMPARE(turned.pixel(u, v), qRgb(255, 255, 255));
                } else if (fromEdge > 2 && fromQuadrant > 2) {
                    ++inside;
                    const QRgb expected = source.pixel(int(x), int(y));
                    QVERIFY2(Near(turned.pixel(u, v), expected, 1), qPrintable(QString("pixel %1,%2 is %3, expected %4")
                                                                                   .arg(u)
                                                                                   .arg(v)
                                                                                   .arg(turned.pixel(u, v), 0, 16)
                                                                                   .arg(expected, 0, 16)));
                }
            }
        }
        QVERIFY(inside > w * h / 3);
    }

    // What the source covers adds up: the darkness of the turned picture is the source's,
    // up to the rounding of its border pixels.
    void areaIsKept_data()
    {
        QTest::addColumn<double>("angle");
        QTest::newRow("45") << 45.0;
        QTest::newRow("17.5") << 17.5;
        QTest::newRow("123") << 123.0;
        QTest::newRow("301") << 301.0;
    }

    void areaIsKept()
    {
        QFETCH(double, angle);
        QImage source(80, 50, QImage::Format_RGB32);
        source.fill(qRgb(0, 0, 0));
        const QImage turned = RotateBitmap(source, angle);
        double darkness = 0;
        for (int v = 0; v < turned.height(); ++v)
            for (int u = 0; u < turned.width(); ++u)
                darkness += 255 - qRed(turned.pixel(u, v));
        const double expected = 80.0 * 50 * 255;
        QVERIFY2(std::abs(darkness - expected) < 0.002 * expected, qPrintable(QString::number(darkness)));
    }

    // At 30 degrees turned edges run exactly through pixel corners, and rounding puts their
    // crossings with the pixel's sides a hair outside the pixel. The corners of source pixel
    // (3, 2) of a 60 x 40 picture turned by 30 degrees, relative to result pixel (4, 30): the
    // edge from the first to the second runs through (0, 0).
    void edgeThroughPixelCorner()
    {
        const std::array<QPointF, 4> corners = {
            QPointF(-0.40192378864668399, 0.23205080756887497), QPointF(0.4641016151377606, -0.26794919243112503),
            QPointF(0.9641016151377606, 0.59807621135331601), QPointF(0.098076211353319565, 1.098076211353316)};
        const QPointF centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
        const double area = OverlapArea(corners, centre, CosDeg(30), CosDeg(120));
        // The polygon (0, 0), (0.6188, 0), the third corner, (0.2679, 1), (0.0415, 1), (0, 0.9282).
        QVERIFY2(std::abs(area - 0.7194557529417634) < 1e-9, qPrintable(QString::number(area, 'g', 17)));
    }

    void nothingToTurn()
    {
        QVERIFY(RotateBitmap(QImage(), 90).isNull());
        QVERIFY(RotateBitmapWeighted(QImage(), 45).isNull());
        QVERIFY(RotateBitmap(Numbered(3, 3), std::nan("")).isNull());
        QVERIFY(RotateBitmap(Numbered(3, 3), INFINITY).isNull());
    }

    void cosDeg_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("exact");

        QTest::newRow("0") << 0.0 << 1.0 << true;
        QTest::newRow("30") << 30.0 << 0.866025403784439 << true;
        QTest::newRow("60") << 60.0 << 0.5 << true;
        QTest::newRow("90") << 90.0 << 0.0 << true;
        QTest::newRow("120") << 120.0 << -0.5 << true;
        QTest::newRow("150") << 150.0 << -0.866025403784439 << true;
        QTest::newRow("180") << 180.0 << -1.0 << true;
        QTest::newRow("210") << 210.0 << -0.866025403784439 << true;
        QTest::newRow("240") << 240.0 << -0.5 << true;
        QTest::newRow("270") << 270.0 << 0.0 << true;
        QTest::newRow("300") << 300.0 << 0.5 << true;
        QTest::newRow("330") << 330.0 << 0.866025403784439 << true;
        QTest::newRow("360") << 360.0 << 1.0 << true;
        QTest::newRow("450") << 450.0 << 0.0 << true;
        QTest::newRow("within a millionth of 90") << 90.000001 << 0.0 << true;
        QTest::newRow("45") << 45.0 << std::sqrt(0.5) << false;
        QTest::newRow("a thousandth past 90") << 90.001 << -std::sin(0.001 * M_PI / 180) << false;
    }

    void cosDeg()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QFETCH(bool, exact);
        const double value = CosDeg(x);
        if (exact)
            QVERIFY2(value == expected, qPrintable(QString::number(value, 'g', 17)));
        else
            QVERIFY2(std::abs(value - expected) < 1e-14 && value != 0, qPrintable(QString::number(value, 'g', 17)));
    }

    // centre of the turned unit square relative to the pixel, and the turn.
    void overlapArea_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("area");

        QTest::newRow("on the pixel") << QPointF(0.5, 0.5) << 0.0 << 1.0;
        QTest::newRow("shifted") << QPointF(0.75, 1.0) << 0.0 << 0.375;
        QTest::newRow("diamond on the pixel") << QPointF(0.5, 0.5) << 45.0 << 2 * std::sqrt(2.0) - 2;
        // Only the diamond's tip reaches in: a triangle of three points.
        QTest::newRow("diamond's tip") << QPointF(0.5, -0.5) << 45.0 << std::pow(std::sqrt(0.5) - 0.5, 2);
        QTest::newRow("apart") << QPointF(2.5, 0.5) << 45.0 << 0.0;
        QTest::newRow("turned the other way") << QPointF(0.5, 0.5) << -45.0 << 2 * std::sqrt(2.0) - 2;
    }

    void overlapArea()
    {
        QFETCH(QPointF, centre);
        QFETCH(double, angle);
        QFETCH(double, area);
        const double c = CosDeg(angle);
        const double s = CosDeg(angle + 90);
        std::array<QPointF, 4> corners;
        const QPointF offsets[4] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
        for (int k = 0; k < 4; ++k) {
            const QPointF d = offsets[k];
            corners[k] = centre + QPointF(d.x() * c - d.y() * s, d.y() * c + d.x() * s);
        }
        QVERIFY2(std::abs(OverlapArea(corners, centre, c, s) - area) < 1e-12,
                 qPrintable(QString::number(OverlapArea(corners, centre, c, s), 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(TestRotateBitmap)
#include "tst_rotatebitmap.moc"
