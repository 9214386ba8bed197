#include "EmbeddedPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Beyond this many device pixels a side the picture is drawn from a copy at most this large,
// stretched by the painter: only a damaged design's rectangle gets there.
constexpr int kMaxScaledSide = 8192;

// The size of the picture the bytes hold, read from their header; invalid when they hold none.
QSize SizeOf(const QByteArray& bytes)
{
    // No bytes are no picture; asking the image plugins costs more than reading the whole record.
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return {};
    return size;
}

// The picture decoded straight to the size it is drawn at: JPEG decoders skip the detail the
// size cannot show, and every format comes out smoothly scaled.
QImage DecodeAt(const QByteArray& bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(size);
    reader.setQuality(100);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The grey a colour becomes in a monochrome picture: 0.299 red, 0.588 green and 0.111 blue for
// each channel (pure red becomes 76, 76, 76); alpha stays.
QImage MonochromePicture(const QImage& picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb c = line[x];
            const int g = std::clamp(int(0.299 * qRed(c) + 0.588 * qGreen(c) + 0.111 * qBlue(c)), 0, 255);
            line[x] = qRgba(g, g, g, qAlpha(c));
        }
    }
    return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}  // namespace

EmbeddedPicture::EmbeddedPicture(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const QSize size = SizeOf(m_bytes);
    // A picture that would take more memory than a card picture may is kept, and not shown.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        m_tooLarge = size;
    else
        m_size = size;
}

void EmbeddedPicture::StopShowing()
{
    m_size = m_tooLarge = QSize();
    m_scaled = {};
}

IoError EmbeddedPicture::NotShown() const
{
    return {IoError::Stage::Content,
            m_tooLarge.isValid() ? TooLargeText(m_tooLarge)
                                 : QCoreApplication::translate("EmbeddedPicture", "no picture this program can show"),
            std::nullopt};
}

QString EmbeddedPicture::TooLargeText(QSize size)
{
    return QCoreApplication::translate("EmbeddedPicture", "picture too large (%1 x %2 pixels, more than %3 megapixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPixels / (1024 * 1024));
}

const QImage& EmbeddedPicture::ScaledFor(QSize deviceSize, bool monochrome) const
{
    if (!m_scaled.made || m_scaled.size != deviceSize || m_scaled.monochrome != monochrome) {
        const QImage decoded = DecodeAt(m_bytes, deviceSize);
        m_scaled = {true, deviceSize, monochrome, monochrome ? MonochromePicture(decoded) : decoded};
    }
    return m_scaled.image;
}

void EmbeddedPicture::Draw(QPainter& painter, const QRectF& target, bool monochrome) const
{
    if (!Shows() || target.isEmpty())
        return;
    // The picture's own pixels along the target's width and height on the device, also when the
    // painter turns the card (a printed card lies sideways on the page).
    const QTransform& t = painter.transform();
    const double across = std::hypot(t.m11(), t.m12()) * target.width();
    const double down = std::hypot(t.m21(), t.m22()) * target.height();
    const QSize size(int(std::min<double>(std::ceil(across), kMaxScaledSide)),
                     int(std::min<double>(std::ceil(down), kMaxScaledSide)));
    if (size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, ScaledFor(size, monochrome));
    painter.restore();
}
