/*
 * Picks the mouse cursor for a tracker from the hit code, but just while the mouse is within the
 * band around its edge lines.
 */
#include "MevTracker.h"

int MEVTRACKER::SetHitCursor(CursorHost* view, int hit) const
{
    if (!view)
        return 0;
    const QPoint p = view->MousePosition();
    const Rect& r = m_rect;
    // Each test looks at one coordinate only, so the band reaches along the whole edge lines.
    const bool inBand = (p.x() > r.left - 5 && p.x() <= r.left) || (p.x() >= r.right && p.x() < r.right + 5) ||
                        (p.y() > r.top - 5 && p.y() <= r.top) || (p.y() >= r.bottom && p.y() < r.bottom + 5);
    if (!inBand)
        return 0;
    // A code outside 0..9 still counts as in the band, but leaves the cursor unchanged and never
    // indexes the ten shapes.
    if (hit < 0 || hit > hitBorder)
        return 1;

    static constexpr Qt::CursorShape kShapes[] = {
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeAllCursor,   Qt::PointingHandCursor,
    };
    view->SetCursorShape(kShapes[hit]);
    return 1;
}
