#pragma once
// A picture on the card. The picture file's bytes are kept as read and stored inside the design,
// so a design never depends on the file after the picture was chosen.

#include "ControlRect.h"

#include <QByteArray>

class ImageControl : public CControlRect {
public:
    void Serialize(Archive& ar) override;
    const char* ClassName() const override { return "ImageControl"; }

    const QByteArray& PictureBytes() const { return m_bytes; }
    void SetPictureBytes(QByteArray bytes);
    // The decoded picture, decoded on first use so that opening a design stays quick; null when
    // the element holds no bytes. Bytes that do not decode give an image that draws nothing.
    const QImage* DecodedPicture();

private:
    QByteArray m_bytes;
};
