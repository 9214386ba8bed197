// Shrink to fit: a value that fits is drawn at its font's size; a longer one at the largest size
// it fits at, never below half the size nor below 5 printed points; one that fits at none is at
// that floor and said not to fit. A text box that shrinks draws its value so.

#include "model/TextControl.h"
#include "model/TextFit.h"
#include "platform/Dc.h"
#include "platform/GdiFont.h"

#include <QPainter>
#include <QTest>

namespace {
enum class Fit { Full, Shrunk, Cut };

LogFont Pixels(int pixels)
{
    LogFont font = ControlProperties::DefaultLogFont();
    font.lfHeight = -pixels;
    return font;
}

int PixelsOf(const LogFont& font) { return -font.lfHeight; }

// The element as printed, on a card bound to no contact or as designed.
QImage Printed(const CControlRect& element, bool bound)
{
    QImage image(200, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Dc dc(painter);
    PaintContext paint;
    paint.printing = true;
    paint.bindContact = bound;
    Rect inner;
    element.Draw(&inner, &dc, false, paint);
    return image;
}
}  // namespace

Q_DECLARE_METATYPE(Fit)

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void theFloorIsHalfTheSizeAndFivePrintedPoints_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("floor");
        // Five points on a card printed 140 mm wide are 6.93 of its 550 pixels.
        QTest::newRow("half of 17") << 17 << 1 << 9;
        QTest::newRow("12: five points are more than half") << 12 << 1 << 7;
        QTest::newRow("smaller than five points: no shrinking") << 6 << 1 << 6;
        QTest::newRow("at zoom 2, twice the five points") << 17 << 2 << 14;
        QTest::newRow("at zoom 2, half of 34") << 34 << 2 << 17;
    }
    void theFloorIsHalfTheSizeAndFivePrintedPoints()
    {
        QFETCH(int, pixels);
        QFETCH(int, zoom);
        QFETCH(int, floor);
        QCOMPARE(ShrinkFloorPixels(pixels, zoom), floor);
    }

    void aValueShrinksUntilItFits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<Fit>("fit");
        const unsigned line = DT_SINGLELINE | DT_VCENTER;
        const unsigned broken = DT_WORDBREAK;
        // At 17 pixels of Arial's stand-in a letter is some 9 pixels wide.
        // clang-format off
        QTest::newRow("a short name")            << "Hans" << 100 << 20 << line << Fit::Full;
        QTest::newRow("nothing")                 << "" << 100 << 20 << line << Fit::Full;
        QTest::newRow("a long town")             << "Christchurch" << 80 << 20 << line << Fit::Shrunk;
        QTest::newRow("twice as long as room")   << "Buenos Aires Buenos" << 80 << 20 << line << Fit::Cut;
        QTest::newRow("a name of 100,000")       << QString(100000, u'x') << 80 << 20 << line << Fit::Cut;
        QTest::newRow("lines that fit")          << "Tnx for the QSO" << 200 << 40 << broken << Fit::Full;
        QTest::newRow("lines too many")          << "Tnx for the nice QSO and 73 from Heidelberg" << 120 << 40 << broken << Fit::Shrunk;
        QTest::newRow("far too many lines")      << QString("73 ").repeated(200) << 120 << 40 << broken << Fit::Cut;
        QTest::newRow("a word wider than room")  << "Llanfairpwllgwyngyll" << 100 << 60 << broken << Fit::Shrunk;
        // clang-format on
    }
    void aValueShrinksUntilItFits()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(unsigned, format);
        QFETCH(Fit, fit);
        const int full = 17;
        const Rect box{0, 0, width, height};
        const FittedText fitted = ShrinkToFit(Pixels(full), value, box, format, 1);
        const int size = PixelsOf(fitted.font);
        QCOMPARE(fitted.fits, fit != Fit::Cut);
        QCOMPARE(TextFits(fitted.font, value, box, format), fitted.fits);
        switch (fit) {
        case Fit::Full: QCOMPARE(size, full); break;
        case Fit::Shrunk:
            QVERIFY2(size < full && size >= ShrinkFloorPixels(full, 1), qPrintable(QString::number(size)));
            // The largest that fits: one pixel more would not.
            QVERIFY(!TextFits(Pixels(size + 1), value, box, format));
            break;
        case Fit::Cut: QCOMPARE(size, ShrinkFloorPixels(full, 1)); break;
        }
    }

    // A text box that shrinks to fit draws a long value with the font it fits at, only on a card
    // bound to a contact; while designing, its text keeps the size.
    void aTextBoxDrawsItsValueShrunk()
    {
        TextControl box;
        box._Properties.Text = QStringLiteral("Christchurch Christchurch");
        box._Properties.lf.lfHeight = -13;  // points: 17 pixels
        box._Properties.TextFormat = DT_SINGLELINE;
        box._Properties.textSettings.shrinkToFit = true;
        box.m_rect = {10, 10, 150, 30};
        const FittedText fitted = ShrinkToFit(Pixels(17), box._Properties.Text, box.InnerRect(), DT_SINGLELINE, 1);
        QVERIFY(fitted.fits);

        QImage expected(200, 50, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            Dc dc(painter);
            GdiFont font;
            font.CreateFontIndirect(fitted.font);
            dc.SelectFont(font);
            dc.SetBkMode(TRANSPARENT);
            Rect inner = box.InnerRect();
            dc.DrawText(box._Properties.Text, &inner, DT_SINGLELINE);
        }
        QCOMPARE(Printed(box, true), expected);
        QVERIFY(Printed(box, false) != expected);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
