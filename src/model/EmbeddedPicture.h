#pragma once
// A picture kept inside a design as the bytes of its file, so that the design never depends on
// the file after the picture was chosen: a picture element's and a side's guide picture. When the
// bytes arrive only the picture's size is read; the picture is decoded at the size it is drawn
// at (a photo of many megapixels decodes far faster at the size of a card on the screen) and kept
// for the next paint, so a repaint never decodes; a new size decodes again.

#include "platform/Result.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

class EmbeddedPicture {
public:
    // Pictures are decoded only when they would take at most this much memory: a file that
    // claims 100,000 by 100,000 pixels is no picture anybody can put on a card.
    static constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024;
    static constexpr qint64 kMaxPixels = kMaxDecodedBytes / 4;
    // A picture's bytes are stored in the design whole, so a picture file larger than a design
    // may be could never be saved and opened again; it is not read.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

    EmbeddedPicture() = default;
    // Keeps the bytes and reads the size of the picture they hold.
    explicit EmbeddedPicture(QByteArray bytes);

    const QByteArray& Bytes() const { return m_bytes; }
    // The picture's own size in pixels; invalid when there is none to show: no bytes, no picture,
    // or one too large.
    QSize Size() const { return m_size; }
    bool Shows() const { return m_size.isValid(); }
    // The picture's own size when it is too large to show (more than kMaxPixels); invalid
    // otherwise.
    QSize TooLargeSize() const { return m_tooLarge; }
    // Shows nothing from now on and keeps the bytes, which a design saved now still holds.
    void StopShowing();

    // Draws the picture stretched over target (card pixels, through the painter's transform),
    // grey when monochrome; nothing when it shows none.
    void Draw(QPainter& painter, const QRectF& target, bool monochrome = false) const;

    // Why a picture that shows nothing shows nothing, as a content error: "picture too large (W x
    // H pixels, more than 64 megapixels)" or "no picture this program can show".
    IoError NotShown() const;
    // "picture too large (W x H pixels, more than 64 megapixels)".
    static QString TooLargeText(QSize size);

private:
    // The picture at exactly the device size it is drawn at.
    const QImage& ScaledFor(QSize deviceSize, bool monochrome) const;

    QByteArray m_bytes;
    QSize m_size;
    QSize m_tooLarge;
    struct Scaled {
        bool made = false;
        QSize size;
        bool monochrome = false;
        QImage image;
    };
    mutable Scaled m_scaled;
};
