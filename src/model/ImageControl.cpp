#include "ImageControl.h"

#include "platform/Archive.h"
#include "platform/Dc.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {
// Beyond this many device pixels a side the picture is drawn from a copy at most this large,
// stretched by the painter: only a damaged design's rectangle gets there.
constexpr int kMaxScaledSide = 8192;

// The picture the bytes hold, its size read from their header: invalid when they hold none,
// tooLarge when it would take more memory than a card picture may.
ImageControl::Picture PictureOf(QByteArray bytes)
{
    // No bytes are no picture; asking the image plugins costs more than reading the whole record.
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    ImageControl::Picture picture{std::move(bytes), {}, {}};
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return picture;
    if (qint64(size.width()) * size.height() > ImageControl::kMaxPixels)
        picture.tooLarge = size;
    else
        picture.size = size;
    return picture;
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
}  // namespace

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

void ImageControl::SetPictureBytes(QByteArray bytes) { SetPictureState(PictureOf(std::move(bytes))); }

void ImageControl::SetPictureState(Picture picture)
{
    m_picture = std::move(picture);
    ++m_generation;
    _Properties.iImageSizeInBytes = std::int32_t(m_picture.bytes.size());
}

Result<> ImageControl::LoadImageFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    m_picture.size = m_picture.tooLarge = QSize();
    ++m_generation;
    Result<QByteArray> bytes = ReadWholeFile(path, kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    SetPictureBytes(std::move(*bytes));
    if (m_picture.tooLarge.isValid())
        return IoError{IoError::Stage::Content, TooLargeText(m_picture.tooLarge), std::nullopt};
    if (!m_picture.size.isValid())
        return IoError{IoError::Stage::Content, QObject::tr("no picture this program can show"), std::nullopt};
    return {};
}

QString ImageControl::TooLargeText(QSize size)
{
    return QObject::tr("picture too large (%1 x %2 pixels, more than %3 megapixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPixels / (1024 * 1024));
}

QString ImageControl::LoadFailure(const QString& path, const IoError& error)
{
    const QString name = QFileInfo(path).fileName();
    switch (error.stage) {
    case IoError::Stage::Open: return QObject::tr("The picture %1 could not be opened: %2.").arg(name, error.reason);
    case IoError::Stage::Read: return QObject::tr("The picture %1 could not be read: %2.").arg(name, error.reason);
    case IoError::Stage::Write:
    case IoError::Stage::Content: break;
    }
    return QObject::tr("%1: %2.").arg(name, error.Describe());
}

std::optional<QString> ImageControl::PropertiesConfirmed(QSize card)
{
    const Result<> read = LoadImageFile(_Properties.ImagePath);
    const QSize picture = m_picture.size;
    if (!picture.isValid())
        return read.Ok() ? std::nullopt : std::optional(LoadFailure(_Properties.ImagePath, read.Error()));
    if (_Properties.bOriginalSize) {
        m_rect.right = SaturatedAdd(m_rect.left, std::int64_t(picture.width()) * _nZoom);
        m_rect.bottom = SaturatedAdd(m_rect.top, std::int64_t(picture.height()) * _nZoom);
    }
    if (_Properties.bSetAsBackground)
        m_rect = {0, 0, card.width(), card.height()};
    return std::nullopt;
}

const QImage& ImageControl::ScaledFor(QSize deviceSize) const
{
    const bool mono = _Properties.bMonochrome != 0;
    if (m_scaled.generation != m_generation || m_scaled.size != deviceSize || m_scaled.monochrome != mono) {
        const QImage decoded = DecodeAt(m_picture.bytes, deviceSize);
        m_scaled = {m_generation, deviceSize, mono, mono ? MonochromePicture(decoded) : decoded};
    }
    return m_scaled.image;
}

Rect* ImageControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const Rect inner = *pInner;
    if (!m_picture.size.isValid() || inner.IsEmpty())
        return pInner;
    QPainter& painter = pDC->Painter();
    const QRectF target(inner.left, inner.top, double(inner.Width()), double(inner.Height()));
    // The picture's own pixels along the element's width and height on the device, also when the
    // painter turns the card (a printed card lies sideways on the page).
    const QTransform& t = painter.transform();
    const double across = std::hypot(t.m11(), t.m12()) * target.width();
    const double down = std::hypot(t.m21(), t.m22()) * target.height();
    const QSize size(int(std::min<double>(std::ceil(across), kMaxScaledSide)),
                     int(std::min<double>(std::ceil(down), kMaxScaledSide)));
    if (size.isEmpty())
        return pInner;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, ScaledFor(size));
    painter.restore();
    return pInner;
}

void ImageControl::Store(Archive& ar) const
{
    // The size in the record is always the number of bytes that follow it.
    ControlProperties record = _Properties;
    record.iImageSizeInBytes = std::int32_t(m_picture.bytes.size());
    ar.WriteInt32(_nType);
    record.Store(ar);
    ar.WriteRaw(m_picture.bytes.constData(), m_picture.bytes.size());
    ar.WriteRect(m_rect);
}

void ImageControl::Load(Archive& ar)
{
    _Properties.Load(ar);
    if (_Properties.iImageSizeInBytes < 0)
        throw ArchiveError(QStringLiteral("Negative picture size %1").arg(_Properties.iImageSizeInBytes),
                           ar.Position() - 12);
    QByteArray bytes = ar.ReadBytes(_Properties.iImageSizeInBytes);
    m_rect = ar.ReadRect();
    SetPictureBytes(std::move(bytes));
}
