/*
 * Holds a picture element's file bytes, draws them inside the border and writes them into the
 * design record. Bytes arrive from a file once the property sheet is confirmed, or from the
 * archive, and both ways end in SetPictureState, which keeps the record's byte count in step with
 * them.
 */
#include "ImageControl.h"

#include "platform/Archive.h"
#include "platform/Dc.h"

#include <QCoreApplication>
#include <QFileInfo>

void ImageControl::SetPictureBytes(QByteArray bytes) { SetPictureState(Picture(std::move(bytes))); }

void ImageControl::SetPictureState(Picture picture)
{
    m_picture = std::move(picture);
    _Properties.iImageSizeInBytes = std::int32_t(m_picture.Bytes().size());
}

Result<> ImageControl::LoadImageFile(const QString& path)
{
    // No path counts as success and leaves the present picture as it is.
    if (path.isEmpty())
        return {};
    // Done before reading, so that a failed read shows no picture instead of the previous one,
    // whose bytes are still kept.
    m_picture.StopShowing();
    Result<QByteArray> bytes = ReadWholeFile(path, EmbeddedPicture::kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    SetPictureBytes(std::move(*bytes));
    if (!m_picture.Shows())
        return m_picture.NotShown();
    return {};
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
    const QSize picture = m_picture.Size();
    // A successful read without a picture means the path was empty, which is nothing to report.
    if (!picture.isValid())
        return read.Ok() ? std::nullopt : std::optional(LoadFailure(_Properties.ImagePath, read.Error()));
    if (_Properties.bOriginalSize) {
        // Multiplied in 64 bits so that a wide picture at a high zoom cannot overflow; left 10,
        // width 300 and zoom 2 give right 610.
        m_rect.right = SaturatedAdd(m_rect.left, std::int64_t(picture.width()) * _nZoom);
        m_rect.bottom = SaturatedAdd(m_rect.top, std::int64_t(picture.height()) * _nZoom);
    }
    // Comes last, so a background covers the whole card even when the original size was asked for.
    if (_Properties.bSetAsBackground)
        m_rect = {0, 0, card.width(), card.height()};
    return std::nullopt;
}

Rect* ImageControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const Rect inner = *pInner;
    if (inner.IsEmpty())
        return pInner;
    m_picture.Draw(pDC->Painter(), QRectF(inner.left, inner.top, double(inner.Width()), double(inner.Height())),
                   _Properties.bMonochrome != 0);
    return pInner;
}

void ImageControl::Store(Archive& ar) const
{
    // The size in the record is always the number of bytes that follow it.
    ControlProperties record = _Properties;
    record.iImageSizeInBytes = std::int32_t(m_picture.Bytes().size());
    // Load relies on this order: record, picture bytes, rectangle, with the type code already
    // consumed.
    ar.WriteInt32(_nType);
    record.Store(ar);
    ar.WriteRaw(m_picture.Bytes().constData(), m_picture.Bytes().size());
    ar.WriteRect(m_rect);
}

void ImageControl::Load(Archive& ar)
{
    _Properties.Load(ar);
    if (_Properties.iImageSizeInBytes < 0)
        throw ArchiveError(
            QCoreApplication::translate("ImageControl", "Negative picture size %1").arg(_Properties.iImageSizeInBytes),
            ar.Position() - 12);
    QByteArray bytes = ar.ReadBytes(_Properties.iImageSizeInBytes);
    m_rect = ar.ReadRect();
    // Set only after the rectangle was read, so a read that throws leaves the previous picture in
    // place.
    SetPictureBytes(std::move(bytes));
}
