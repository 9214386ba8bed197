#pragma once
// Text art and pictures draw through pictures of their own: that takes time on every card, and
// on a PDF page it stores a new picture for every card. Bound to no contact, they look the same
// on every card of a job. So each of a side is drawn once per job, at the printed card's
// resolution, into a picture cut to what it covers; every card places that same picture, which a
// PDF then holds once for the whole file.

#include "document/DesignSide.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <optional>
#include <vector>

class CControlRect;
class Design;

class CardArtCache {
public:
    // A card holds no picture finer than 600 dpi: finer adds megabytes, not sharpness.
    static constexpr int kMaxDpi = 600;

    struct Art {
        QImage picture;  // null when the element covers nothing
        QRectF place;    // where the picture goes, in card pixels
    };

    // The side's pictures. cardPixels: the printed card in device pixels, upright as designed
    // (its width along the face's width). The design must be at zoom 1.
    CardArtCache(const Design& design, Side side, QSize cardPixels);

    // Whether an element of this kind is drawn once per job.
    static bool DrawnOnce(const CControlRect& element);
    // The element's picture, by list index; null for an element drawn on every card.
    const Art* Find(int index) const;

private:
    std::vector<std::optional<Art>> m_art;
};
