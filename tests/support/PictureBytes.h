#pragma once
// The bytes of picture files made in a test: a small solid picture, and headers that claim more
// pixels than any card picture may take.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

// A picture of one colour as the bytes of a file of the format ("PNG", "JPEG", "BMP").
inline QByteArray SolidPictureBytes(QSize size, QColor color, const char* format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A BMP header that claims width by height pixels and holds none of them.
inline QByteArray HugeBmpHeader(int width, int height)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(32, bytes.data() + 28);
    return bytes;
}

// A PPM header of width by height pixels without them: enough for the picture's size to be read.
inline QByteArray PpmHeader(int width, int height)
{
    return "P6\n" + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n";
}
