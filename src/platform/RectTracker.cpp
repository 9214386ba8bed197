/*
 * Computes where a rectangle's resize handles lie, draws them, finds which one a point hits, and
 * applies a drag to the rectangle. Drawing and hit testing share the same mask and handle
 * rectangles, so what is drawn is what can be grabbed. A drag starts with one of the Begin
 * methods, which store the start point and rectangle; each later move is computed from those, not
 * from the previous move.
 */
#include "RectTracker.h"

#include "Dc.h"

#include <algorithm>
#include <cstdlib>

unsigned CRectTracker::GetHandleMask() const
{
    // Edge handles are left out when they would crowd the corners.
    const std::int64_t size = std::int64_t(GetHandleSize()) * 3;
    // Bit n stands for hit code n: 0x0F is the four corners, 0x50 top and bottom, 0xA0 right and
    // left. With handles of 4 pixels, top and bottom need a width above 12. The sizes are absolute
    // because a rubber band may leave the rectangle reversed.
    unsigned mask = 0x0F;
    if (std::llabs(std::int64_t(m_rect.right) - m_rect.left) > size)
        mask |= 0x50;
    if (std::llabs(std::int64_t(m_rect.bottom) - m_rect.top) > size)
        mask |= 0xA0;
    return mask;
}

Rect CRectTracker::HandleRect(int handle) const
{
    Rect r = m_rect;
    r.Normalize();
    const int size = GetHandleSize();
    // Handles sit outside the rectangle when resizing from outside, else just inside it. A
    // rectangle from a damaged design may reach the integer limits; its handles stop there.
    const int outside = (m_nStyle & resizeOutside) ? size : 0;
    const int left = SaturatedAdd(r.left, -std::int64_t(outside));
    const int top = SaturatedAdd(r.top, -std::int64_t(outside));
    // The right and bottom handles are placed by their left and top edges, hence the minus size.
    // For a right edge of 50 and size 4, the handle covers 46 to 50 inside, or 50 to 54 outside.
    const int right = Saturate(std::int64_t(r.right) + outside - size);
    const int bottom = Saturate(std::int64_t(r.bottom) + outside - size);
    const int midX = Saturate(r.left + (std::int64_t(r.right) - r.left - size) / 2);
    const int midY = Saturate(r.top + (std::int64_t(r.bottom) - r.top - size) / 2);

    int x = left;
    int y = top;
    switch (handle) {
    case hitTopLeft:
        x = left;
        y = top;
        break;
    case hitTopRight:
        x = right;
        y = top;
        break;
    case hitBottomRight:
        x = right;
        y = bottom;
        break;
    case hitBottomLeft:
        x = left;
        y = bottom;
        break;
    case hitTop:
        x = midX;
        y = top;
        break;
    case hitRight:
        x = right;
        y = midY;
        break;
    case hitBottom:
        x = midX;
        y = bottom;
        break;
    case hitLeft:
        x = left;
        y = midY;
        break;
    default: break;
    }
    return {x, y, SaturatedAdd(x, size), SaturatedAdd(y, size)};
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
        // Codes run corners first, so where handles overlap a corner wins over an edge.
        if ((mask & (1u << handle)) && HandleRect(handle).Contains(point.x(), point.y()))
            return handle;
    }
    // With handles outside, this also covers the band between them.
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
    // The caller's pen, brush and background mode are put back, so drawing the tracker leaves the
    // Dc's later output unaffected.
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

void CRectTracker::BeginTrack(QPoint point, int hit)
{
    // Normalised before it is copied: TrackTo relies on left <= right and top <= bottom in
    // m_rectStart, both for its clamp bounds and for telling which edge is which.
    m_rect.Normalize();
    m_trackHit = hit;
    m_trackStart = point;
    m_rectStart = m_rect;
}

void CRectTracker::BeginRubberBand(QPoint point)
{
    m_trackHit = kRubberBand;
    m_trackStart = point;
    // The band starts empty and replaces the former rectangle, so cancelling it brings back this
    // empty one.
    m_rect = {point.x(), point.y(), point.x(), point.y()};
    m_rectStart = m_rect;
}

void CRectTracker::TrackTo(QPoint point)
{
    if (!IsTracking())
        return;
    if (m_trackHit == kRubberBand) {
        m_rect = {m_trackStart.x(), m_trackStart.y(), point.x(), point.y()};
        return;
    }
    std::int64_t dx = std::int64_t(point.x()) - m_trackStart.x();
    std::int64_t dy = std::int64_t(point.y()) - m_trackStart.y();
    const Rect& s = m_rectStart;
    Rect r = s;
    if (m_trackHit == hitMiddle) {
        // A rectangle near the integer limits stops there whole: it keeps its size.
        dx = std::clamp<std::int64_t>(dx, std::int64_t(INT32_MIN) - s.left, std::int64_t(INT32_MAX) - s.right);
        dy = std::clamp<std::int64_t>(dy, std::int64_t(INT32_MIN) - s.top, std::int64_t(INT32_MAX) - s.bottom);
        m_rect = {Saturate(s.left + dx), Saturate(s.top + dy), Saturate(s.right + dx), Saturate(s.bottom + dy)};
        return;
    }
    const bool moveLeft = m_trackHit == hitTopLeft || m_trackHit == hitBottomLeft || m_trackHit == hitLeft;
    const bool moveRight = m_trackHit == hitTopRight || m_trackHit == hitBottomRight || m_trackHit == hitRight;
    const bool moveTop = m_trackHit == hitTopLeft || m_trackHit == hitTopRight || m_trackHit == hitTop;
    const bool moveBottom = m_trackHit == hitBottomLeft || m_trackHit == hitBottomRight || m_trackHit == hitBottom;
    // An edge stops short of the opposite one: the rectangle never turns inside out and keeps
    // its minimum size.
    if (moveLeft)
        r.left = Saturate(std::min(std::int64_t(s.left) + dx, std::int64_t(s.right) - m_sizeMin.width()));
    // With left 10, right 50 and a minimum width of 8, a dx of -60 gives max(-10, 18) = 18. A
    // corner sets one horizontal and one vertical flag, so two edges move.
    if (moveRight)
        r.right = Saturate(std::max(std::int64_t(s.right) + dx, std::int64_t(s.left) + m_sizeMin.width()));
    if (moveTop)
        r.top = Saturate(std::min(std::int64_t(s.top) + dy, std::int64_t(s.bottom) - m_sizeMin.height()));
    if (moveBottom)
        r.bottom = Saturate(std::max(std::int64_t(s.bottom) + dy, std::int64_t(s.top) + m_sizeMin.height()));
    // A derived tracker can alter the result before it is stored. Moves from the middle and rubber
    // bands return earlier and do not pass through here.
    AdjustRect(m_trackHit, &r);
    m_rect = r;
}

void CRectTracker::CancelTrack()
{
    // Outside a drag m_rectStart is left over from an earlier one, so it must not be copied back.
    if (IsTracking())
        m_rect = m_rectStart;
    m_trackHit = kNotTracking;
}
