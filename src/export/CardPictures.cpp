#include "CardPictures.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QPainter>

namespace {
// Kinds of element that draw the same whatever contact the card shows.
bool SameOnEveryCard(const CControlRect& element)
{
    switch (element._nType) {
    case enmText:
    case enumImage:
    case enumRect:
    case enumLine:
    case enumOutlinedText: return true;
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

CardPictures::CardPictures(const Design& design, Side side, int dpi, bool transparent, const StationDetails* station)
    : m_design(design), m_side(side), m_station(station), m_base(BlankPrintedCard(design.Face(), dpi, transparent))
{
    const auto& elements = design.GetSide(side).elements.Elements();
    while (m_firstLive < int(elements.size()) && SameOnEveryCard(*elements[size_t(m_firstLive)]))
        ++m_firstLive;
    RenderOptions once;
    once.printing = true;
    once.bindContact = true;
    once.station = station;
    if (m_firstLive > 0)
        DrawElements(design, side, m_base, once, 0, m_firstLive);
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
