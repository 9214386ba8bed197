// The picture element: drawing scaled into the inside of its border, in grey on request, the
// bytes kept exactly as read, and pictures that are too large or no pictures at all.

#include "PictureBytes.h"
#include "model/ImageControl.h"
#include "platform/Dc.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// Gives the picture as the bytes of a file in that format, without touching the disk: the buffer
// writes straight into the array.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One flat colour, so scaling cannot blend neighbours and a sampled pixel has an exact expected
// value.
QImage Solid(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Draws as for paper, which keeps design marks off the card. The card is 200 by 120 units; the
// scale multiplies its pixels and the painter's coordinates alike, so the element keeps its
// rectangle while the device gets finer.
QImage Draw(const ImageControl& element, int scale = 1)
{
    QImage card(200 * scale, 120 * scale, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.scale(scale, scale);
    Dc dc(painter);
    Rect inner;
    PaintContext paint;
    paint.printing = true;
    element.Draw(&inner, &dc, false, paint);
    return card;
}

}  // namespace

// Pictures are made in memory, given to an element as bytes or through a file, and judged by the
// pixels of the drawn card and by what the element reports of its bytes and size.
class TestImage : public QObject {
    Q_OBJECT

private slots:
    void drawsScaledIntoTheInsideOfItsBorder_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("card pixels") << 1;
        QTest::newRow("a device three times as fine") << 3;
    }
    void drawsScaledIntoTheInsideOfItsBorder()
    {
        QFETCH(int, scale);
        ImageControl element;
        // The picture is 2 to 1, but the inside is 96 by 46. Keeping the proportions would leave a
        // strip of 4 pixels uncovered, so colour in both opposite corners below shows that the
        // picture is stretched to fill.
        element.SetPictureBytes(Encoded(Solid({4, 2}, qRgb(0, 128, 255)), "PNG"));
        element.m_rect = {20, 10, 120, 60};
        element._Properties.BorderType = BorderSingleLine;
        element._Properties.LineSize = 1;  // the inside is 2 pixels in on every side
        const QImage card = Draw(element, scale);
        // Takes the pixel in the middle of a card unit: at scale 3, unit 22 is sampled at 22 * 3 +
        // 1 = 67, away from the unit's edges.
        auto at = [&](int x, int y) { return card.pixel(x * scale + scale / 2, y * scale + scale / 2) & 0xFFFFFF; };
        QCOMPARE(at(22, 12), 0x0080FFu);
        // The inside ends before 118 and 58, so this is its last pixel.
        QCOMPARE(at(117, 57), 0x0080FFu);
        QCOMPARE(at(70, 35), 0x0080FFu);
        // Left of the element, where nothing may spill over.
        QCOMPARE(at(10, 35), 0xFFFFFFu);
    }

    // The greys fit the weights 0.299, 0.587 and 0.112 with the fraction cut off: 255 * 0.587 =
    // 149.7 gives 149, and 255 * 0.112 = 28.6 gives 28. White comes to 255 * 0.998 = 254.5, so 254
    // and not 255.
    void monochromeWeighsTheChannels_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<int>("grey");
        QTest::newRow("pure red") << qRgb(255, 0, 0) << 76;
        QTest::newRow("pure green") << qRgb(0, 255, 0) << 149;
        QTest::newRow("pure blue") << qRgb(0, 0, 255) << 28;
        QTest::newRow("white: the weights add up to 0.998") << qRgb(255, 255, 255) << 254;
    }
    void monochromeWeighsTheChannels()
    {
        QFETCH(QRgb, color);
        QFETCH(int, grey);
        ImageControl element;
        // PNG loses nothing, so the colour reaching the element is exactly the one in the table.
        element.SetPictureBytes(Encoded(Solid({8, 8}, color), "PNG"));
        element.m_rect = {0, 0, 100, 100};
        element._Properties.bMonochrome = 1;
        const QImage card = Draw(element);
        QCOMPARE(card.pixel(50, 50) & 0xFFFFFF, QRgb(qRgb(grey, grey, grey) & 0xFFFFFF));
        // Switching the flag back must bring the colour back without setting the picture again:
        // the grey belongs to the drawing and not to the stored picture.
        element._Properties.bMonochrome = 0;
        QCOMPARE(Draw(element).pixel(50, 50) & 0xFFFFFF, color & 0xFFFFFF);
    }

    void theBytesStayAsRead()
    {
        // JPEG is lossy, so a picture decoded and encoded again would hardly give the same bytes.
        // Equality below means the file's own bytes were kept.
        const QByteArray jpeg = Encoded(Solid({30, 20}, qRgb(10, 200, 30)), "JPEG");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        // Closing writes out what is buffered; the element must find the whole file.
        file.close();

        ImageControl element;
        QVERIFY(element.LoadImageFile(path).Ok());
        QCOMPARE(element.PictureBytes(), jpeg);
        QCOMPARE(element._Properties.iImageSizeInBytes, jpeg.size());
        QCOMPARE(element.PictureSize(), QSize(30, 20));

        // The file goes; the element keeps its bytes but shows nothing until it is read again.
        QFile::remove(path);
        // A failed read has two effects that must stay apart: the decoded picture goes, so its
        // size is invalid, but the bytes stay and can still be saved with the design.
        const Result<> gone = element.LoadImageFile(path);
        QVERIFY(!gone.Ok());
        const QString problem = ImageControl::LoadFailure(path, gone.Error());
        QVERIFY2(problem.contains(QStringLiteral("logo.jpg could not be opened")), qPrintable(problem));
        QCOMPARE(element.PictureBytes(), jpeg);
        QVERIFY(!element.PictureSize().isValid());
        QVERIFY(element.LoadImageFile(QString()).Ok());  // no path: nothing happens
    }

    void noPicturesAndHugeOnesDecodeToNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("this is a text file, not a logo");
        // The header claims 10,000,000,000 pixels, some 40 GB at four bytes each. The size has to
        // be judged from the header, before memory is asked for.
        QTest::newRow("claims 100000 by 100000") << HugeBmpHeader(100000, 100000);
        QTest::newRow("no bytes") << QByteArray();
    }
    void noPicturesAndHugeOnesDecodeToNothing()
    {
        QFETCH(QByteArray, bytes);
        ImageControl element;
        element.SetPictureBytes(bytes);
        QVERIFY(!element.PictureSize().isValid());
        QCOMPARE(element.PictureBytes(), bytes);  // kept, and stored with the design
        element.m_rect = {0, 0, 100, 100};
        // Drawing an element without a usable picture must leave the card white.
        QCOMPARE(Draw(element).pixel(50, 50) & 0xFFFFFF, 0xFFFFFFu);
    }

    // What the user is told about a file that gives no picture; bytes that were read are kept.
    void filesThatShowNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // empty: the file is not written
        QTest::addColumn<QString>("message");   // the start of it; the rest is the system's reason

        // The name ends in .png but the content is text; the ending must not make it a picture.
        QTest::newRow("text") << "notes.png" << QByteArray("this is a text file, not a logo")
                              << "notes.png: no picture this program can show.";
        // 90 megapixels, as a scan at a high resolution has them: the header alone says so.
        QTest::newRow("too large") << "scan.ppm" << QByteArray("P6\n10000 9000\n255\n")
                                   << "scan.ppm: picture too large (10000 x 9000 pixels, more than 64 megapixels).";
        // Only the start is given because the system's reason follows the colon.
        QTest::newRow("missing") << "gone.png" << QByteArray() << "The picture gone.png could not be opened: ";
    }
    void filesThatShowNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Empty bytes stand for a file that does not exist, so the read fails at opening it.
        if (!bytes.isEmpty()) {
            // The file lives in this inner block, so it is closed and written out before the
            // element reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        ImageControl element;
        const Result<> read = element.LoadImageFile(path);
        QVERIFY(!read.Ok());
        const QString told = ImageControl::LoadFailure(path, read.Error());
        QVERIFY2(told.startsWith(message), qPrintable(told));
        // Bytes that were read are kept although the load reports a failure; for the missing file
        // both sides are empty.
        QCOMPARE(element.PictureBytes(), bytes);
        QVERIFY(!element.PictureSize().isValid());
    }
};

QTEST_MAIN(TestImage)
#include "tst_image.moc"
