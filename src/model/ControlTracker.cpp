#include "ControlTracker.h"

#include "ControlFactory.h"
#include "ControlRect.h"
#include "platform/Archive.h"
#include "platform/Dc.h"

#include <algorithm>

CControlTracker::CControlTracker(const ControlFactory& factory) : m_factory(factory) {}

CControlTracker::~CControlTracker() = default;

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
    const auto at = std::clamp<size_t>(size_t(std::max(index, 0)), 0, m_arrRectangles.size());
    m_arrRectangles.insert(m_arrRectangles.begin() + std::ptrdiff_t(at), std::move(element));
}

std::unique_ptr<CControlRect> CControlTracker::Remove(CControlRect* element)
{
    const int index = IndexOf(element);
    if (index < 0)
        return nullptr;
    if (IsSelected(element))
        ToggleSelection(element);
    std::unique_ptr<CControlRect> taken = std::move(m_arrRectangles[size_t(index)]);
    m_arrRectangles.erase(m_arrRectangles.begin() + index);
    return taken;
}

void CControlTracker::Move(CControlRect* element, int index)
{
    const int from = IndexOf(element);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, Count() - 1);
    auto first = m_arrRectangles.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

void CControlTracker::MoveToBack(CControlRect* element) { Move(element, 0); }

void CControlTracker::DeleteAll()
{
    m_arrRectanglesSelected.clear();
    m_arrRectangles.clear();
}

bool CControlTracker::IsSelected(const CControlRect* element) const
{
    return std::find(m_arrRectanglesSelected.begin(), m_arrRectanglesSelected.end(), element) !=
           m_arrRectanglesSelected.end();
}

void CControlTracker::MarkSelected(CControlRect* element, bool selected)
{
    auto& sel = m_arrRectanglesSelected;
    if (selected)
        sel.push_back(element);
    else
        sel.erase(std::remove(sel.begin(), sel.end(), element), sel.end());
    element->_bSelected = selected ? 1 : 0;
}

int CControlTracker::ToggleSelection(CControlRect* element)
{
    const bool wasSelected = IsSelected(element);
    MarkSelected(element, !wasSelected);
    return wasSelected ? 1 : 0;
}

void CControlTracker::Select(CControlRect* element)
{
    if (!IsSelected(element))
        MarkSelected(element, true);
}

int CControlTracker::ClearSelection()
{
    const int count = int(m_arrRectanglesSelected.size());
    while (!m_arrRectanglesSelected.empty())
        MarkSelected(m_arrRectanglesSelected.back(), false);
    return count;
}

CControlRect* CControlTracker::GetFirstSelected(int* index) const
{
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

Rect CControlTracker::ScaledRect(const Rect& r, int fromZoom, int toZoom)
{
    const int from = fromZoom != 0 ? fromZoom : 1;
    // Coordinates from a damaged file may be near the integer limits; they saturate there.
    auto scale = [from, toZoom](std::int32_t v) { return Saturate(std::int64_t(v) / from * toZoom); };
    return {scale(r.left), scale(r.top), scale(r.right), scale(r.bottom)};
}

void CControlTracker::ScaleToZoom(CControlRect& element, int zoom)
{
    element.m_rect = ScaledRect(element.m_rect, element._nZoom, zoom);
    element._nZoom = zoom;
}

void CControlTracker::SetZoomFactor(int zoom)
{
    for (auto& element : m_arrRectangles)
        ScaleToZoom(*element, zoom);
}

void CControlTracker::Draw(Dc& dc, const PaintContext& paint) const
{
    for (const auto& element : m_arrRectangles) {
        Rect inner;
        element->Draw(&inner, &dc, element->_bSelected != 0, paint);
    }
}

void CControlTracker::Store(Archive& ar, std::int32_t zoom) const
{
    ar.WriteInt32(kFileVersion);
    ar.WriteInt32(zoom);
    ar.WriteInt32(std::int32_t(m_arrRectangles.size()));
    for (const auto& element : m_arrRectangles)
        element->Store(ar);
}

std::int32_t CControlTracker::Load(Archive& ar, std::int32_t& nextSerial)
{
    ar.ReadInt32();  // the version is not checked: every version so far has the same layout
    const std::int32_t zoom = ar.ReadInt32();
    const qint64 countAt = ar.Position();
    const std::int32_t count = ar.ReadInt32();
    // Every record takes at least its 4-byte type code.
    if (count > 0 && count > ar.BytesLeft() / 4)
        throw ArchiveError(QStringLiteral("Element count %1 is more than the file can hold").arg(count), countAt);

    std::vector<std::unique_ptr<CControlRect>> elements;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t type = ar.ReadInt32();
        std::unique_ptr<CControlRect> element = m_factory.Create(type);
        if (!element)
            continue;  // an unknown code is consumed alone and still counts as a record
        if (type == enumGrid || type == enumRect || type == enumOutlinedText || type == enumQSOGRID)
            element->_nID = nextSerial++;
        element->Load(ar);
        elements.push_back(std::move(element));
    }

    for (auto& element : elements)
        element->Layout();
    m_arrRectanglesSelected.clear();
    m_arrRectangles = std::move(elements);
    return zoom;
}
