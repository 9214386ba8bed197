/*
 * Keeps one side's elements in a vector that owns them, and the selection in a second vector of
 * plain pointers into the first. Apart from Replace, which empties the selection outright,
 * selection changes go through MarkSelected, which updates that vector and the element's
 * _bSelected together. Draw and GetFirstSelected can therefore read the flag, while IsSelected
 * searches the vector. Because the selection owns nothing, an element has to leave it before it
 * leaves the list.
 */
#include "ControlTracker.h"

#include "ControlRect.h"
#include "platform/Dc.h"

#include <algorithm>

// Defaulted here because the header only declares CControlRect, and destroying the unique_ptrs
// needs the complete type.
CControlTracker::CControlTracker() = default;

CControlTracker::~CControlTracker() = default;

CControlTracker::CControlTracker(CControlTracker&&) noexcept = default;

CControlTracker& CControlTracker::operator=(CControlTracker&&) noexcept = default;

int CControlTracker::IndexOf(const CControlRect* element) const
{
    for (size_t i = 0; i < m_arrRectangles.size(); ++i)
        if (m_arrRectangles[i].get() == element)
            return int(i);
    return -1;
}

void CControlTracker::Add(std::unique_ptr<CControlRect> element) { m_arrRectangles.push_back(std::move(element)); }

void CControlTracker::Insert(int index, std::unique_ptr<CControlRect> element)
{
    // With four elements, index -3 inserts at 0 and index 9 at 4, the end.
    const auto at = std::clamp<size_t>(size_t(std::max(index, 0)), 0, m_arrRectangles.size());
    m_arrRectangles.insert(m_arrRectangles.begin() + std::ptrdiff_t(at), std::move(element));
}

std::unique_ptr<CControlRect> CControlTracker::Remove(const CControlRect* element)
{
    const int index = IndexOf(element);
    if (index < 0)
        return nullptr;
    // Deselected while still in the list: the selection would otherwise keep a pointer the caller
    // may soon destroy, and the element would leave with its flag set.
    if (IsSelected(element))
        ToggleSelection(element);
    std::unique_ptr<CControlRect> taken = std::move(m_arrRectangles[size_t(index)]);
    m_arrRectangles.erase(m_arrRectangles.begin() + index);
    return taken;
}

void CControlTracker::Move(const CControlRect* element, int index)
{
    const int from = IndexOf(element);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, Count() - 1);
    auto first = m_arrRectangles.begin();
    // Rotating only the span between both places shifts the others by one: in A B C D, moving 1 to
    // 3 gives A C D B, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

void CControlTracker::DeleteAll() { Replace({}); }

void CControlTracker::Replace(std::vector<std::unique_ptr<CControlRect>> elements)
{
    // Cleared first, since the assignment below destroys the old elements these pointers refer to.
    m_arrRectanglesSelected.clear();
    m_arrRectangles = std::move(elements);
}

bool CControlTracker::IsSelected(const CControlRect* element) const
{
    return std::find(m_arrRectanglesSelected.begin(), m_arrRectanglesSelected.end(), element) !=
           m_arrRectanglesSelected.end();
}

// Selecting appends without looking for a duplicate, so callers check IsSelected first.
void CControlTracker::MarkSelected(const CControlRect* element, bool selected)
{
    auto& sel = m_arrRectanglesSelected;
    if (selected)
        sel.push_back(element);
    else
        sel.erase(std::remove(sel.begin(), sel.end(), element), sel.end());
    // The list hands its elements out read-only and keeps their selection flag itself: every
    // element selected is one of its own.
    const_cast<CControlRect*>(element)->_bSelected = selected ? 1 : 0;
}

int CControlTracker::ToggleSelection(const CControlRect* element)
{
    const bool wasSelected = IsSelected(element);
    MarkSelected(element, !wasSelected);
    return wasSelected ? 1 : 0;
}

void CControlTracker::Select(const CControlRect* element)
{
    if (!IsSelected(element))
        MarkSelected(element, true);
}

void CControlTracker::SelectAll()
{
    for (const auto& element : m_arrRectangles)
        Select(element.get());
}

int CControlTracker::ClearSelection()
{
    const int count = int(m_arrRectanglesSelected.size());
    while (!m_arrRectanglesSelected.empty())
        MarkSelected(m_arrRectanglesSelected.back(), false);
    return count;
}

const CControlRect* CControlTracker::GetFirstSelected(int* index) const
{
    // Goes by list order, not selection order: with element 3 selected before element 1, the
    // result is element 1.
    for (size_t i = 0; i < m_arrRectangles.size(); ++i) {
        if (m_arrRectangles[i]->_bSelected) {
            if (index)
                *index = int(i);
            return m_arrRectangles[i].get();
        }
    }
    if (index)
        *index = int(m_arrRectangles.size());
    return nullptr;
}

const CControlRect* CControlTracker::HitElement(QPoint point, int* hit) const
{
    // Searched from the end so that the topmost of overlapping elements wins; on a miss *hit stays
    // unchanged.
    for (auto it = m_arrRectangles.rbegin(); it != m_arrRectangles.rend(); ++it) {
        const int code = (*it)->HitTest(point);
        if (code != CRectTracker::hitNothing) {
            if (hit)
                *hit = code;
            return it->get();
        }
    }
    return nullptr;
}

void CControlTracker::SetZoomFactor(int zoom)
{
    for (auto& element : m_arrRectangles)
        element->ScaleToZoom(zoom);
}

void CControlTracker::Draw(Dc& dc, const PaintContext& paint, int from, int to) const
{
    const int end = std::min(to, Count());
    for (int i = std::max(from, 0); i < end; ++i) {
        const CControlRect& element = *m_arrRectangles[size_t(i)];
        Rect inner;
        element.Draw(&inner, &dc, element._bSelected != 0, paint);
    }
}
