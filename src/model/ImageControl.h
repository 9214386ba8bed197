#pragma once
// A picture on the card. The picture file's bytes are kept as read and stored inside the design,
// so a design never depends on the file after the picture was chosen. When the bytes arrive only
// the picture's size is read; the picture is decoded at the size it is drawn at (a photo of many
// megapixels decodes far faster at the size of a card on the screen) and kept for the next
// paint, so a repaint never decodes; a new size, or new bytes, decode again.

#include "ControlRect.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QImage>
#include <optional>

class ImageControl : public CControlRect {
public:
    // What the element holds of its picture: the bytes it stores and the size of the picture
    // they hold (invalid when there is none to show: no bytes, no picture, or one too large).
    struct Picture {
        QByteArray bytes;
        QSize size;
        // The size of a picture too large to show (more than kMaxPixels); invalid otherwise.
        QSize tooLarge;
    };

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
    // What the user is told when LoadImageFile failed.
    static QString LoadFailure(const QString& path, const IoError& error);
    // "picture too large (W x H pixels, more than 64 megapixels)".
    static QString TooLargeText(QSize size);

    const QByteArray& PictureBytes() const { return m_picture.bytes; }
    // Keeps the bytes and reads the size of the picture they hold.
    void SetPictureBytes(QByteArray bytes);
    // The picture's own size in pixels; invalid when the element shows no picture.
    QSize PictureSize() const { return m_picture.size; }
    // The picture's own size when it is too large to show; invalid otherwise.
    QSize TooLargePictureSize() const { return m_picture.tooLarge; }

    const Picture& PictureState() const { return m_picture; }
    void SetPictureState(Picture picture);

    // Pictures are decoded only when they would take at most this much memory: a file that
    // claims 100,000 by 100,000 pixels is no picture anybody can put on a card.
    static constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024;
    static constexpr qint64 kMaxPixels = kMaxDecodedBytes / 4;
    // A picture's bytes are stored in the design whole, so a picture file larger than a design
    // may be could never be saved and opened again; it is not read.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

private:
    // The picture (grey when bMonochrome) at exactly the device size it is drawn at.
    const QImage& ScaledFor(QSize deviceSize) const;

    Picture m_picture;
    // Counts the pictures the element has held, so that a picture drawn before is told apart.
    quint64 m_generation = 0;
    struct Scaled {
        quint64 generation = 0;
        QSize size;
        bool monochrome = false;
        QImage image;
    };
    mutable Scaled m_scaled;
};

// The grey a colour becomes in a monochrome picture: 0.299 red, 0.588 green and 0.111 blue for
// each channel (pure red becomes 76, 76, 76); alpha stays.
QImage MonochromePicture(const QImage& picture);
