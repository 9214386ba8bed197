#include "ImageControl.h"

#include "platform/Archive.h"
#include "platform/Dc.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {
// Beyond this many device pixels a side the picture is drawn from its decoded pixels by the
// painter instead of through a scaled copy: only a damaged design's rectangle gets there.
constexpr int kMaxScaledSide = 8192;

QImage Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > ImageControl::kMaxDecodedBytes)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

void ImageControl::SetPictureBytes(QByteArray bytes)
{
    QImage decoded = Decode(bytes);
    SetPictureState({std::move(bytes), std::move(decoded)});
}

void ImageControl::SetPictureState(Picture picture)
{
    m_picture = std::move(picture);
    _Properties.iImageSizeInBytes = std::int32_t(m_picture.bytes.size());
}

std::optional<QString> ImageControl::LoadImageFile(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    m_picture.decoded = QImage();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QObject::tr("The picture %1 could not be opened: %2.").arg(name, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QObject::tr("The picture %1 could not be read: %2.").arg(name, file.errorString());
    SetPictureBytes(std::move(bytes));
    if (!DecodedPicture())
        return QObject::tr("%1 is no picture this program can show, or it is too large.").arg(name);
    return std::nullopt;
}

std::optional<QString> ImageControl::PropertiesConfirmed(QSize card)
{
    std::optional<QString> problem = LoadImageFile(_Properties.ImagePath);
    const QImage* picture = DecodedPicture();
    if (!picture)
        return problem;
    if (_Properties.bOriginalSize) {
        m_rect.right = SaturatedAdd(m_rect.left, std::int64_t(picture->width()) * _nZoom);
        m_rect.bottom = SaturatedAdd(m_rect.top, std::int64_t(picture->height()) * _nZoom);
    }
    if (_Properties.bSetAsBackground)
        m_rect = {0, 0, card.width(), card.height()};
    return std::nullopt;
}

const QImage& ImageControl::ScaledFor(QSize deviceSize) const
{
    const bool mono = _Properties.bMonochrome != 0;
    const qint64 source = m_picture.decoded.cacheKey();
    if (m_scaled.source != source || m_scaled.size != deviceSize || m_scaled.monochrome != mono) {
        const QImage shown = mono ? MonochromePicture(m_picture.decoded) : m_picture.decoded;
        m_scaled = {source, deviceSize, mono,
                    shown.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    }
    return m_scaled.image;
}

Rect* ImageControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const Rect inner = *pInner;
    if (m_picture.decoded.isNull() || inner.IsEmpty())
        return pInner;
    QPainter& painter = pDC->Painter();
    const QRectF target(inner.left, inner.top, double(inner.Width()), double(inner.Height()));
    const QRectF device = painter.transform().mapRect(target);
    const QSize size(int(std::ceil(device.width())), int(std::ceil(device.height())));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (size.width() > 0 && size.height() > 0 && size.width() <= kMaxScaledSide && size.height() <= kMaxScaledSide)
        painter.drawImage(target, ScaledFor(size));
    else
        painter.drawImage(target, _Properties.bMonochrome ? MonochromePicture(m_picture.decoded) : m_picture.decoded);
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
