#pragma once
// The rectangle tracker: a rectangle with eight resize handles that can draw its selection
// marks and tell which part of it a point hits. Mouse dragging is driven by the view that owns
// the tracker, one mouse event at a time.

#include "Rect.h"

#include <QPoint>
#include <QSize>

class Dc;

class CRectTracker {
public:
    enum StyleFlags : unsigned {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit : int {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };
    static constexpr int kDefaultHandleSize = 4;

    CRectTracker() = default;
    virtual ~CRectTracker() = default;

    virtual void AdjustRect(int /*hit*/, Rect* /*rect*/) {}
    virtual void OnChangedRect(const Rect& /*rect*/) {}
    virtual unsigned GetHandleMask() const;
    virtual int GetHandleSize() const { return m_nHandleSize; }

    // -1 outside, 0..7 a handle (corners clockwise from top-left, then top, right, bottom,
    // left edges), 8 anywhere else inside the rectangle and its handle band.
    int HitTest(QPoint point) const;
    // The selection frame one pixel outside the rectangle and the eight handles.
    void Draw(Dc& dc) const;

    // The rectangle of one handle, at the current rectangle.
    Rect HandleRect(int handle) const;
    // The rectangle together with handles drawn outside it.
    Rect TrueRect() const;

    Rect m_rect;
    unsigned m_nStyle = 0;
    int m_nHandleSize = kDefaultHandleSize;
    QSize m_sizeMin{kDefaultHandleSize * 2, kDefaultHandleSize * 2};
};
