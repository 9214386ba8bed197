#pragma once
// The tracker every element is built on: the platform tracker plus an edge-band cursor rule.

#include "platform/RectTracker.h"

#include <QPoint>
#include <Qt>

// The window a tracker's cursor rule talks to: where the mouse is and which cursor to show.
class CursorHost {
public:
    virtual ~CursorHost() = default;
    virtual QPoint MousePosition() const = 0;
    virtual void SetCursorShape(Qt::CursorShape shape) = 0;
};

class MEVTRACKER : public CRectTracker {
public:
    static constexpr int hitBorder = 9;

    using CRectTracker::HitTest;

    // Returns 1 when the mouse is in the 5-pixel band around this rectangle's edges (the
    // cursor then shows what a drag from there would do), else 0.
    int SetHitCursor(CursorHost* view, int hit) const;
};
