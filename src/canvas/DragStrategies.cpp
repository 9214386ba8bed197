/*
 * Turns a mouse drag into a move of the selection, a resize of one element, or a selection by
 * rubber band. Each constructor starts a tracker at the press point, and Finish reads the
 * tracker's rectangle at the end. Move and resize return old and new rectangles for the canvas to
 * push as a command, while the band selects directly and returns an empty step.
 */
#include "DragStrategies.h"

#include "document/Arrange.h"
#include "document/Design.h"
#include "model/ControlRect.h"

MoveStrategy::MoveStrategy(const CControlTracker& list, QPoint from)
{
    // The selection must not be empty here, as front() needs an element to start the union from.
    m_group = list.Selection().front()->m_rect;
    for (const CControlRect* element : list.Selection())
        m_group = m_group.United(element->m_rect);
    m_frame.m_rect = m_group;
    m_frame.m_rect.Inflate(kGroupFrame);
    m_frame.BeginTrack(from, CRectTracker::hitMiddle);
}

// A group whose left edge goes from 100 to 130 gives 30. The sum is made in 64 bits so that it
// cannot overflow before it is saturated.
std::optional<QPoint> MoveStrategy::MovedBy() const
{
    // The frame was the group grown on every side; shrunk again, its corner says how far the
    // group went.
    return QPoint(Saturate(std::int64_t(m_frame.m_rect.left) + kGroupFrame - m_group.left),
                  Saturate(std::int64_t(m_frame.m_rect.top) + kGroupFrame - m_group.top));
}

DragStep MoveStrategy::Finish(Design& design)
{
    const QPoint by = *MovedBy();
    if (by.isNull())
        return {};
    const CControlTracker& list = design.Elements();
    std::vector<RectChange> changes;
    for (const CControlRect* element : list.Selection()) {
        const Rect& r = element->m_rect;
        changes.push_back({element,
                           r,
                           {SaturatedAdd(r.left, by.x()), SaturatedAdd(r.top, by.y()), SaturatedAdd(r.right, by.x()),
                            SaturatedAdd(r.bottom, by.y())}});
    }
    // Settling comes first, so that the grid contents are worked out from the settled rectangles.
    return {WithGridContents(list, SettledInGrids(list, std::move(changes))), DragStrategy::tr("Move")};
}

ResizeStrategy::ResizeStrategy(const CControlRect& element, QPoint from, int handle) : m_element(element)
{
    m_sized.m_rect = element.m_rect;
    m_sized.m_sizeMin = element.m_sizeMin;
    m_sized.BeginTrack(from, handle);
}

std::optional<Qt::CursorShape> ResizeStrategy::Cursor() const
{
    switch (m_sized.TrackHit()) {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight: return Qt::SizeFDiagCursor;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft: return Qt::SizeBDiagCursor;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom: return Qt::SizeVerCursor;
    case CRectTracker::hitLeft:
    case CRectTracker::hitRight: return Qt::SizeHorCursor;
    default: return Qt::PointingHandCursor;
    }
}

DragStep ResizeStrategy::Finish(Design&)
{
    // The element still has its starting rectangle, so a press without a resize adds no history
    // step.
    if (m_sized.m_rect == m_element.m_rect)
        return {};
    return {{{&m_element, m_element.m_rect, m_sized.m_rect}}, DragStrategy::tr("Resize")};
}

RubberBandStrategy::RubberBandStrategy(QPoint from) { m_band.BeginRubberBand(from); }

DragStep RubberBandStrategy::Finish(Design& design)
{
    Rect band = m_band.m_rect;
    // A band dragged up or left has its edges swapped, and the test below needs them in order.
    band.Normalize();
    std::vector<const CControlRect*> inside;
    for (const CControlRect* element : design.Elements().Elements()) {
        const Rect& r = element->m_rect;
        // Touching edges count: a band from 10 to 50 takes an element ending at 50, not one ending
        // at 51.
        if (r.left >= band.left && r.top >= band.top && r.right <= band.right && r.bottom <= band.bottom)
            inside.push_back(element);
    }
    design.Select(inside);
    return {};
}
