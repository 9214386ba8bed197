#include "ImageControl.h"

#include "platform/Archive.h"

void ImageControl::SetPictureBytes(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    _Properties.iImageSizeInBytes = std::int32_t(m_bytes.size());
    _pImage.reset();
}

const QImage* ImageControl::DecodedPicture()
{
    if (!_pImage && !m_bytes.isEmpty())
        _pImage = std::make_unique<QImage>(QImage::fromData(m_bytes));
    return _pImage.get();
}

void ImageControl::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(_nType);
        _Properties.iImageSizeInBytes = std::int32_t(m_bytes.size());
        _Properties.Store(ar);
        ar.WriteRaw(m_bytes.constData(), m_bytes.size());
        ar.WriteRect(m_rect);
        return;
    }
    _Properties.Load(ar);
    if (_Properties.iImageSizeInBytes < 0)
        throw ArchiveError(QStringLiteral("Negative picture size %1").arg(_Properties.iImageSizeInBytes),
                           ar.Position() - 12);
    QByteArray bytes = ar.ReadBytes(_Properties.iImageSizeInBytes);
    m_rect = ar.ReadRect();
    SetPictureBytes(std::move(bytes));
}
