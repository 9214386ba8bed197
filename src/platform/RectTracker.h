#pragma once
// The rectangle tracker: a rectangle with eight resize handles that can draw its selection
// marks and tell which part of it a point hits, and be dragged. A drag is driven by the view that
// owns the tracker, one mouse event at a time: BeginTrack at the button press, TrackTo at every
// move, and at the release the rectangle is where the mouse left it; CancelTrack (Escape, a lost
// capture) puts it back where it was.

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

    // Starts a drag at the point: from the middle (hitMiddle) the rectangle moves with the mouse,
    // from a handle that handle's edges follow it. The rectangle is normalised, never inverted and
    // never smaller than m_sizeMin.
    void BeginTrack(QPoint point, int hit);
    // Starts a rubber band: the rectangle runs from the point to the mouse, reversed when the
    // mouse is above or left of the point.
    void BeginRubberBand(QPoint point);
    void TrackTo(QPoint point);
    // The drag is over; the rectangle stays where it is.
    void EndTrack() { m_trackHit = kNotTracking; }
    // The drag is over and the rectangle is back where it started.
    void CancelTrack();
    bool IsTracking() const { return m_trackHit != kNotTracking; }
    // The hit code the drag started from (kRubberBand for a band).
    int TrackHit() const { return m_trackHit; }

    static constexpr int kRubberBand = 100;

    Rect m_rect;
    unsigned m_nStyle = 0;
    int m_nHandleSize = kDefaultHandleSize;
    QSize m_sizeMin{kDefaultHandleSize * 2, kDefaultHandleSize * 2};

private:
    static constexpr int kNotTracking = -100;
    int m_trackHit = kNotTracking;
    QPoint m_trackStart;
    Rect m_rectStart;
};
