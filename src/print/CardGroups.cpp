/*
 * Splits a run's contacts into cards and works out how many contacts a design has rows for. The
 * cards are spans into the caller's vector, which must stay alive and unchanged while they are
 * used.
 */
#include "CardGroups.h"

#include "document/Design.h"
#include "model/ContactRow.h"
#include "model/ControlRect.h"
#include "qso/Qso.h"

namespace {
bool SameStation(const QSO& a, const QSO& b)
{
    const QStringView call = QStringView(a.Call).trimmed();
    return !call.isEmpty() && call.compare(QStringView(b.Call).trimmed(), Qt::CaseInsensitive) == 0;
}
}  // namespace

std::vector<std::span<const QSO* const>> GroupContacts(const std::vector<const QSO*>& contacts, int perCard)
{
    std::vector<std::span<const QSO* const>> cards;
    const size_t count = contacts.size();
    // A negative perCard cast straight to size_t would be a huge limit, so it is raised to 1
    // first.
    const size_t limit = size_t(std::max(perCard, 1));
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        // Only neighbours can join: calls A, A, B, A with a limit of 4 make three cards.
        while (end < count && end - first < limit && SameStation(*contacts[first], *contacts[end]))
            ++end;
        cards.emplace_back(contacts.data() + first, end - first);
        first = end;
    }
    return cards;
}

int DesignContactRows(const Design& design, Side side)
{
    int rows = 1;
    for (const auto& element : design.GetSide(side).elements.Elements())
        if (HasContactRow(element->_nType))
            rows = std::max(rows, ContactRow(element->_Properties));
    return rows;
}

int DesignContactRows(const Design& design, Sides sides)
{
    int rows = 1;
    for (const Side side : {Side::Front, Side::Back})
        if (Draws(sides, side) && (side == Side::Front || design.HasBack()))
            rows = std::max(rows, DesignContactRows(design, side));
    return rows;
}
