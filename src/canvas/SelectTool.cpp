/*
 * Turns a press into a selection change and at most one running strategy, held in m_drag. Mouse
 * moves are passed on to that strategy, and finishing hands back its step. With no strategy
 * running, moves do nothing and finishing gives an empty step.
 */
#include "SelectTool.h"

#include "document/Design.h"
#include "model/ControlRect.h"

void SelectTool::Press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_drag.reset();
    const CControlTracker& list = m_design.Elements();
    int hit = CRectTracker::hitNothing;
    const CControlRect* element = list.HitElement(point, &hit);
    const bool toggle = modifiers & Qt::ControlModifier;
    const bool add = modifiers & Qt::ShiftModifier;
    if (!element) {
        if (toggle || add)
            return;
        m_design.ClearSelection();
        m_drag = std::make_unique<RubberBandStrategy>(point);
        return;
    }
    // With both keys held, Ctrl wins.
    if (toggle) {
        m_design.ToggleSelection(element);
        return;
    }
    if (add) {
        m_design.Select(element);
        return;
    }
    // This has to come before the move is built, which needs a selection that is not empty.
    if (!list.IsSelected(element))
        m_design.SelectOnly(element);
    if (hit == CRectTracker::hitMiddle || hit == MEVTRACKER::hitBorder)
        m_drag = std::make_unique<MoveStrategy>(list, point);
    else
        m_drag = std::make_unique<ResizeStrategy>(*element, point, hit);
}

void SelectTool::DragTo(QPoint point)
{
    if (m_drag)
        m_drag->DragTo(point);
}

DragStep SelectTool::Finish()
{
    // The drag is over before it changes anything: whoever hears of the change sees no drag.
    const std::unique_ptr<DragStrategy> drag = std::move(m_drag);
    return drag ? drag->Finish(m_design) : DragStep{};
}
