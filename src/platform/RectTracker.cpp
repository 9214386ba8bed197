#include "RectTracker.h"

#include "Dc.h"

unsigned CRectTracker::GetHandleMask() const
{
    // Edge handles are left out when they would crowd the corners.
    const int size = GetHandleSize() * 3;
    unsigned mask = 0x0F;
    if (std::abs(m_rect.Width()) > size)
        mask |= 0x50;
    if (std::abs(m_rect.Height()) > size)
        mask |= 0xA0;
    return mask;
}

Rect CRectTracker::HandleRect(int handle) const
{
    Rect r = m_rect;
    r.Normalize();
    const int size = GetHandleSize();
    // Handles sit outside the rectangle when resizing from outside, else just inside it.
    const int outside = (m_nStyle & resizeOutside) ? size : 0;
    const int left = r.left - outside;
    const int top = r.top - outside;
    const int right = r.right + outside - size;
    const int bottom = r.bottom + outside - size;
    const int midX = r.left + (r.Width() - size) / 2;
    const int midY = r.top + (r.Height() - size) / 2;

    int x = left;
    int y = top;
    switch (handle) {
    case hitTopLeft: x = left; y = top; break;
    case hitTopRight: x = right; y = top; break;
    case hitBottomRight: x = right; y = bottom; break;
    case hitBottomLeft: x = left; y = bottom; break;
    case hitTop: x = midX; y = top; break;
    case hitRight: x = right; y = midY; break;
    case hitBottom: x = midX; y = bottom; break;
    case hitLeft: x = left; y = midY; break;
    default: break;
    }
    return {x, y, x + size, y + size};
}

Rect CRectTracker::TrueRect() const
{
    Rect r = m_rect;
    r.Normalize();
    if (m_nStyle & resizeOutside)
        r.Inflate(GetHandleSize());
    return r;
}

int CRectTracker::HitTest(QPoint point) const
{
    if (!TrueRect().Contains(point.x(), point.y()))
        return hitNothing;
    const unsigned mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
        if ((mask & (1u << handle)) && HandleRect(handle).Contains(point.x(), point.y()))
            return handle;
    }
    return hitMiddle;
}

void CRectTracker::Draw(Dc& dc) const
{
    Rect frame = m_rect;
    frame.Normalize();
    frame.Inflate(1);
    const Pen oldPen = dc.SelectPen({(m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 1, 0x000000});
    const Brush oldBrush = dc.SelectBrush(Brush::Null());
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    if (m_nStyle & (solidLine | dottedLine))
        dc.Rectangle(frame);
    dc.SetBkMode(oldMode);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);

    if (m_nStyle & (resizeInside | resizeOutside)) {
        const unsigned mask = GetHandleMask();
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            if (mask & (1u << handle))
                dc.FillSolidRect(HandleRect(handle), 0x000000);
        }
    }
}
