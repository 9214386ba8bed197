#pragma once
// A picture on the card. The picture file's bytes are kept as read and stored inside the design,
// so a design never depends on the file after the picture was chosen. The bytes are decoded once,
// when they arrive, and the picture is scaled for a target only when that target's size changes,
// so a repaint never decodes or rescales.

#include "ControlRect.h"

#include <QByteArray>
#include <QImage>
#include <optional>

class ImageControl : public CControlRect {
public:
    // What the element holds of its picture: the bytes it stores and what they decoded to (null
    // when there is none to show).
    struct Picture {
        QByteArray bytes;
        QImage decoded;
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
    // them) and the result says why. Bytes that are no picture are kept and show nothing.
    std::optional<QString> LoadImageFile(const QString& path);

    const QByteArray& PictureBytes() const { return m_picture.bytes; }
    // Keeps the bytes and decodes them.
    void SetPictureBytes(QByteArray bytes);
    // The decoded picture; null when the element shows none.
    const QImage* DecodedPicture() const { return m_picture.decoded.isNull() ? nullptr : &m_picture.decoded; }

    const Picture& PictureState() const { return m_picture; }
    void SetPictureState(Picture picture);

    // Pictures are decoded only when they would take at most this much memory: a file that
    // claims 100,000 by 100,000 pixels is no picture anybody can put on a card.
    static constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024;

private:
    // The picture (grey when bMonochrome) at exactly the device size it is drawn at.
    const QImage& ScaledFor(QSize deviceSize) const;

    Picture m_picture;
    struct Scaled {
        qint64 source = 0;
        QSize size;
        bool monochrome = false;
        QImage image;
    };
    mutable Scaled m_scaled;
};

// The grey a colour becomes in a monochrome picture: 0.299 red, 0.588 green and 0.111 blue for
// each channel (pure red becomes 76, 76, 76); alpha stays.
QImage MonochromePicture(const QImage& picture);
