#include "ControlTracker.h"

#include "CardView.h"
#include "ControlFactory.h"
#include "ControlRect.h"
#include "platform/Archive.h"
#include "platform/Dc.h"

#include <algorithm>

CControlTracker::CControlTracker(const ControlFactory& factory) : m_factory(factory) {}

CControlTracker::~CControlTracker() = default;

void CControlTracker::Add(std::unique_ptr<CControlRect> element) { m_arrRectangles.push_back(std::move(element)); }

int CControlTracker::ToggleSelection(CControlRect* element)
{
    auto& sel = m_arrRectanglesSelected;
    if (auto it = std::find(sel.begin(), sel.end(), element); it != sel.end()) {
        sel.erase(it);
        element->_bSelected = 0;
        return 1;
    }
    sel.push_back(element);
    element->_bSelected = 1;
    return 0;
}

int CControlTracker::ClearSelection()
{
    const int count = int(m_arrRectanglesSelected.size());
    for (auto& element : m_arrRectangles)
        element->_bSelected = 0;
    m_arrRectanglesSelected.clear();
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

void CControlTracker::MoveToBack(CControlRect* element)
{
    auto it = std::find_if(m_arrRectangles.begin(), m_arrRectangles.end(),
                           [element](const auto& e) { return e.get() == element; });
    if (it != m_arrRectangles.end())
        std::rotate(m_arrRectangles.begin(), it, it + 1);
}

void CControlTracker::DeleteAll()
{
    m_arrRectanglesSelected.clear();
    m_arrRectangles.clear();
}

void CControlTracker::SetZoomFactor(int zoom)
{
    for (auto& element : m_arrRectangles) {
        Rect& r = element->m_rect;
        const int from = element->_nZoom != 0 ? element->_nZoom : 1;
        // Coordinates from a damaged file may be near the integer limits; they saturate there.
        auto scale = [from, zoom](std::int32_t v) { return Saturate(std::int64_t(v) / from * zoom); };
        r = {scale(r.left), scale(r.top), scale(r.right), scale(r.bottom)};
        element->_nZoom = zoom;
    }
}

void CControlTracker::Draw(Dc& dc, bool bPrinting)
{
    for (auto& element : m_arrRectangles) {
        Rect inner;
        element->Draw(&inner, &dc, element->_bSelected != 0, bPrinting);
    }
}

void CControlTracker::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(kFileVersion);
        ar.WriteInt32(m_pView ? m_pView->ZoomFactor() : 1);
        ar.WriteInt32(std::int32_t(m_arrRectangles.size()));
        for (auto& element : m_arrRectangles)
            element->Serialize(ar);
        return;
    }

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
        element->_nType = type;
        element->_pView = m_pView;
        if (IsQsoFieldType(type))
            element->_Properties.TextFormat = 0x25;
        if (m_pView && (type == enumGrid || type == enumRect || type == enumOutlinedText || type == enumQSOGRID))
            element->_nID = m_pView->NextSerialNumber();
        element->Serialize(ar);
        elements.push_back(std::move(element));
    }

    m_arrRectanglesSelected.clear();
    m_arrRectangles = std::move(elements);
    if (m_pView)
        m_pView->AdoptFileZoom(zoom);
}
