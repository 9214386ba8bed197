#pragma once
// Text art and pictures draw through pictures of their own: that takes time on every card, and
// on a PDF page it stores a new picture for every card. Most look the same on every card of a
// job, so each of a side is drawn once per job, at the printed card's resolution, into a picture cut to
// what it covers; every card places that same picture, which a PDF then holds once for the whole
// file. Text art with fields shows each card's own text: it is drawn once per text it comes out
// as, and the last few are kept, so that the cards of one station, or of one band, share theirs.

#include "document/DesignSide.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <vector>

class CControlRect;
class Design;
struct QSO;
struct StationDetails;

class CardArtCache {
public:
    // A card holds no picture finer than 600 dpi: finer adds megabytes, not sharpness.
    static constexpr int kMaxDpi = 600;
    // The texts of one text art kept at a time.
    static constexpr int kKeptTexts = 8;

    struct Art {
        QImage picture;  // null when the element covers nothing
        QRectF place;    // where the picture goes, in card pixels
    };

    // The side's pictures. cardPixels: the printed card in device pixels, upright as designed (its
    // width along the face's width). The design must be at zoom 1; it and the station's details
    // (may be null) must outlive the cache.
    CardArtCache(const Design& design, Side side, QSize cardPixels, const StationDetails* station);

    // Whether an element of this kind is drawn through a kept picture.
    static bool DrawnOnce(const CControlRect& element);
    // The element's picture, by list index, on the card of the contacts; null for an element
    // drawn on every card. Valid until the next call.
    const Art* Find(int index, std::span<const QSO* const> contacts);

private:
    struct Kept {
        bool perText = false;
        Art fixed;
        std::list<std::pair<QString, Art>> texts;  // the last one used first
    };
    Art Draw(int index, std::span<const QSO* const> contacts);

    const Design& m_design;
    Side m_side;
    const StationDetails* m_station;
    QSize m_face;      // the design's pixels at zoom 1
    QImage m_scratch;  // clear but for m_drawn, the last picture drawn into it
    QRect m_drawn;
    std::vector<std::uint32_t> m_blankLine;  // a line of the scratch picture holding nothing
    double m_scale = 1;                      // the design's pixels onto the pictures' pixels
    std::vector<std::optional<Kept>> m_kept;
};
