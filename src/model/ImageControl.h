#pragma once
// A picture on the card. The picture file's bytes are kept as read and stored inside the design,
// so a design never depends on the file after the picture was chosen.

#include "ControlRect.h"

#include <QByteArray>
#include <QImage>

class ImageControl : public CControlRect {
public:
    void Store(Archive& ar) const override;
    void Load(Archive& ar) override;
    const char* ClassName() const override { return "ImageControl"; }

    const QByteArray& PictureBytes() const { return m_bytes; }
    // Keeps the bytes and decodes them once, here, so that no paint ever decodes.
    void SetPictureBytes(QByteArray bytes);
    // The decoded picture; null when the element holds no bytes or they are no picture.
    const QImage* DecodedPicture() const { return _pImage.isNull() ? nullptr : &_pImage; }

private:
    QByteArray m_bytes;
    QImage _pImage;
};
