#pragma once
// A picture on the card. The picture file's bytes are kept as read and stored inside the design
// (EmbeddedPicture), decoded at the size the element is drawn at.

#include "ControlRect.h"
#include "EmbeddedPicture.h"
#include "platform/Result.h"

#include <QByteArray>
#include <optional>

class ImageControl : public CControlRect {
public:
    // What the element holds of its picture: the bytes it stores and the size of the picture
    // they hold.
    using Picture = EmbeddedPicture;

    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    void Store(Archive& ar) const override;
    void Load(Archive& ar) override;
    // Loads ImagePath and applies "Original Size" (the picture's own size in canvas pixels, times
    // the zoom) and "Set As Background" (the whole card), in that order.
    std::optional<QString> PropertiesConfirmed(QSize card) override;
    const char* ClassName() const override { return "ImageControl"; }

    // Reads a picture file into the element. The old picture stops showing at once; when the file
    // cannot be opened or read the element keeps its old bytes (a design saved now still holds
    // them) and the result says why. Bytes that are no picture are kept, show nothing, and fail
    // as content. An empty path reads nothing and succeeds.
    Result<> LoadImageFile(const QString& path);
    // What the user is told when reading a picture file failed, for an element or a guide picture.
    static QString LoadFailure(const QString& path, const IoError& error);

    const QByteArray& PictureBytes() const { return m_picture.Bytes(); }
    // Keeps the bytes and reads the size of the picture they hold.
    void SetPictureBytes(QByteArray bytes);
    // The picture's own size in pixels; invalid when the element shows no picture.
    QSize PictureSize() const { return m_picture.Size(); }
    // The picture's own size when it is too large to show; invalid otherwise.
    QSize TooLargePictureSize() const { return m_picture.TooLargeSize(); }

    const Picture& PictureState() const { return m_picture; }
    void SetPictureState(Picture picture);

private:
    Picture m_picture;
};
