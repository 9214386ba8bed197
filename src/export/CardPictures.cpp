#include "CardPictures.h"

#include "document/Design.h"
#include "document/RenderCard.h"
#include "model/ControlRect.h"

#include <QPainter>

namespace {
// Elements that draw the same whatever contact the card shows: texts without fields, pictures,
// rectangles and lines.
bool SameOnEveryCard(const CControlRect& element)
{
    switch (element._nType) {
    case enmText:
    case enumOutlinedText: return !element.HasTextFields();
    case enumImage:
    case enumRect:
    case enumLine: return true;
    default: return false;
    }
}

void DrawElements(const Design& design, QImage& image, RenderOptions options, int from, int to)
{
    QPainter painter(&image);
    ScaleOntoPrintedCard(painter, design, image.size());
    options.from = from;
    options.to = to;
    RenderCard(design, painter, options);
}
}  // namespace

CardPictures::CardPictures(const Design& design, int dpi, bool transparent, const StationDetails* station)
    : m_design(design), m_station(station), m_firstLive(0), m_base(BlankPrintedCard(dpi, transparent))
{
    const auto& elements = design.Elements().Elements();
    while (m_firstLive < int(elements.size()) && SameOnEveryCard(*elements[size_t(m_firstLive)]))
        ++m_firstLive;
    if (m_firstLive > 0)
        DrawElements(design, m_base, PrintedCard({}, station), 0, m_firstLive);
}

QImage CardPictures::Draw(std::span<const QSO* const> contacts, const QDateTime& printTime) const
{
    QImage card = m_base.copy();
    RenderOptions live = PrintedCard(contacts, m_station);
    live.printTime = printTime;
    if (m_firstLive < m_design.Elements().Count())
        DrawElements(m_design, card, live, m_firstLive, INT_MAX);
    return card;
}
