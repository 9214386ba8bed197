#include "CardPictures.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QPainter>

#include <algorithm>

namespace {
// Elements that draw the same on each of the cards: pictures, rectangles, lines, texts without
// fields and texts whose fields come out alike on all of them (the station's call on a log
// that never names it).
bool SameOnEveryCard(const CControlRect& element, const Design& design, Side side, CardPictures::Cards cards,
                     const StationDetails* station)
{
    switch (element._nType) {
    case enmText:
    case enumOutlinedText: {
        if (!element.HasTextFields())
            return true;
        if (cards.empty())
            return false;
        const auto shown = [&](std::span<const QSO* const> card) {
            RenderOptions options = PrintedCard(card, station);
            options.side = side;
            return element.ShownText(CardPaint(design, options));
        };
        const QString first = shown(cards.front());
        return std::ranges::all_of(cards, [&](auto card) { return shown(card) == first; });
    }
    case enumImage:
    case enumRect:
    case enumLine: return true;
    default: return false;
    }
}

void DrawElements(const Design& design, Side side, QImage& image, RenderOptions options, int from, int to)
{
    options.side = side;
    QPainter painter(&image);
    ScaleOntoPrintedCard(painter, design, image.size());
    options.from = from;
    options.to = to;
    RenderCard(design, painter, options);
}
}  // namespace

CardPictures::CardPictures(const Design& design, Side side, int dpi, bool transparent, const StationDetails* station,
                           Cards cards)
    : m_design(design), m_side(side), m_station(station), m_base(BlankPrintedCard(design.Face(), dpi, transparent))
{
    const auto& elements = design.GetSide(side).elements.Elements();
    while (m_firstLive < int(elements.size()) &&
           SameOnEveryCard(*elements[size_t(m_firstLive)], design, side, cards, station))
        ++m_firstLive;
    // What lies below looks alike on every card: on the first one, its texts' fields come out as
    // on all of them.
    if (m_firstLive > 0)
        DrawElements(design, side, m_base,
                     PrintedCard(cards.empty() ? std::span<const QSO* const>() : cards.front(), station), 0,
                     m_firstLive);
}

QImage CardPictures::Draw(std::span<const QSO* const> contacts, const QDateTime& printTime) const
{
    QImage card = m_base.copy();
    RenderOptions live = PrintedCard(contacts, m_station);
    live.printTime = printTime;
    if (m_firstLive < m_design.GetSide(m_side).elements.Count())
        DrawElements(m_design, m_side, card, live, m_firstLive, INT_MAX);
    return card;
}
