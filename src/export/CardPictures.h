#pragma once
// One finished card picture of a side per card of contacts, drawn exactly as RenderPrintedCard draws the
// card with its contact bound (the command line's render --qso --dpi), only faster for many
// cards: the elements at the bottom of the card that look the same on every card (text and text
// art without fields, pictures, lines and rectangles below the first element that shows a contact) are drawn once,
// and each card starts from a copy of them. Drawing the rest of the card on top of that copy puts the same
// pixels where drawing everything would.
//
// Elements keep caches while they draw (scaled pictures, resolved fonts), so one CardPictures is
// for one thread; every worker of a batch makes its own from the design's bytes.

#include "document/DesignSide.h"

#include <QDateTime>
#include <QImage>

#include <span>

class Design;
struct QSO;
struct StationDetails;

class CardPictures {
public:
    using Cards = std::span<const std::span<const QSO* const>>;

    // The pictures of the design's side. The design must be at zoom 1 and live as long as this,
    // and so must the station's details (may be null). transparent: the card's paper is left transparent instead of
    // white (for PNG). cards: the cards to be drawn, when known; a text with fields that comes out alike on all of them
    // is drawn once too, and only they are drawn then.
    CardPictures(const Design& design, Side side, int dpi, bool transparent, const StationDetails* station = nullptr,
                 Cards cards = {});

    // The card showing the contacts: the first in the QSO fields, the others in the rows after
    // it. printTime: the moment the date and time expressions show.
    QImage Draw(std::span<const QSO* const> contacts, const QDateTime& printTime) const;

    // The index of the first element drawn for every card; those below it are drawn once.
    int FirstLiveElement() const { return m_firstLive; }

private:
    const Design& m_design;
    Side m_side;
    const StationDetails* m_station;
    int m_firstLive = 0;
    QImage m_base;
};
