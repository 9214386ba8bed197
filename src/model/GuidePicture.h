#pragma once
// A scan or photo of a pre-printed card (or of one label of a sheet) laid under one side's
// elements, so that the user places the rest of the card over what the print shop already put
// there. It is stretched to the face and drawn at the opacity the user chose, on the canvas and
// its preview only: a card printed, exported or rendered never shows it unless asked to. Its
// bytes are kept in the design, like a picture element's, so the design travels with it.

#include "EmbeddedPicture.h"
#include "platform/Result.h"

#include <QRectF>

class QPainter;

class GuidePicture {
public:
    static constexpr int kDefaultOpacity = 50;
    static constexpr int kMinOpacity = 0;
    static constexpr int kMaxOpacity = 100;

    // opacity: in percent, within kMinOpacity to kMaxOpacity.
    GuidePicture(EmbeddedPicture picture, int opacity);

    // The picture file at path, or why it cannot be a guide: it cannot be read, or holds no
    // picture this program shows (as for a picture element, nor one too large to decode).
    static Result<GuidePicture> FromFile(const QString& path, int opacity = kDefaultOpacity);

    const EmbeddedPicture& Picture() const { return m_picture; }
    int Opacity() const { return m_opacity; }
    GuidePicture WithOpacity(int opacity) const { return {m_picture, opacity}; }

    // Draws it over the face (card pixels, through the painter's transform).
    void Draw(QPainter& painter, const QRectF& face) const;

    // The same picture bytes at the same opacity.
    friend bool operator==(const GuidePicture& a, const GuidePicture& b)
    {
        return a.m_opacity == b.m_opacity && a.m_picture.Bytes() == b.m_picture.Bytes();
    }

private:
    EmbeddedPicture m_picture;
    int m_opacity;
};
