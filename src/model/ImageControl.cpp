#include "ImageControl.h"

#include "platform/Archive.h"

void ImageControl::SetPictureBytes(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    _Properties.iImageSizeInBytes = std::int32_t(m_bytes.size());
    _pImage = QImage::fromData(m_bytes);
}

void ImageControl::Store(Archive& ar) const
{
    // The size in the record is always the number of bytes that follow it.
    ControlProperties record = _Properties;
    record.iImageSizeInBytes = std::int32_t(m_bytes.size());
    ar.WriteInt32(_nType);
    record.Store(ar);
    ar.WriteRaw(m_bytes.constData(), m_bytes.size());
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
