/*
 * Moves elements out of the side's list into m_removed, together with their old indices, and back
 * again. Redo fills m_removed and undo empties it.
 */
#include "DeleteElementsCommand.h"

#include "model/ControlRect.h"

#include <algorithm>

DeleteElementsCommand::DeleteElementsCommand(Design& design, std::vector<const CControlRect*> elements,
                                             const QString& text)
    : DesignCommand(design, text), m_elements(std::move(elements))
{
}

DeleteElementsCommand::~DeleteElementsCommand() = default;

void DeleteElementsCommand::redo()
{
    CControlTracker& list = List();
    for (const CControlRect* element : m_elements) {
        const int index = list.IndexOf(element);
        // An element that is not in the list is left out.
        if (index >= 0)
            m_removed.push_back({index, nullptr});
    }
    // Indices are those before anything was removed; taking them from the highest down keeps
    // the lower ones valid.
    std::sort(m_removed.begin(), m_removed.end(), [](const Removed& a, const Removed& b) { return a.index < b.index; });
    for (auto it = m_removed.rbegin(); it != m_removed.rend(); ++it)
        it->element = list.Remove(list.At(it->index));
    Changed();
}

void DeleteElementsCommand::undo()
{
    CControlTracker& list = List();
    list.ClearSelection();
    // Lowest index first: with 2 and 5 removed, 5 is the right place again only once 2 is back.
    for (Removed& removed : m_removed) {
        removed.element->ScaleToZoom(GetDesign().Zoom());
        const CControlRect* element = removed.element.get();
        list.Insert(removed.index, std::move(removed.element));
        list.Select(element);
    }
    // The entries hold null by now, and the next redo appends to this vector.
    m_removed.clear();
    Changed();
}
