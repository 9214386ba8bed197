/*
 * Sets each element's rectangle to its before or after value, converted from the stored zoom to
 * the present one. Extend joins a following change to this step.
 */
#include "SetRectsCommand.h"

#include "model/ControlRect.h"

SetRectsCommand::SetRectsCommand(Design& design, std::vector<Change> changes, const QString& text, QUndoCommand* parent)
    : DesignCommand(design, text, parent), m_changes(std::move(changes)), m_zoom(design.Zoom())
{
}

void SetRectsCommand::redo() { Apply(true); }

void SetRectsCommand::undo() { Apply(false); }

void SetRectsCommand::Apply(bool after)
{
    for (const Change& change : m_changes) {
        const Rect& rect = after ? change.after : change.before;
        Writable(*change.element).SetControlRect(ScaledRect(rect, m_zoom, GetDesign().Zoom()));
    }
    Changed();
}

bool SetRectsCommand::Extend(const SetRectsCommand& next)
{
    if (next.m_changes.size() != m_changes.size() || next.m_zoom != m_zoom)
        return false;
    // All elements are compared before anything is written, so a refused change leaves this step
    // as it was.
    for (std::size_t i = 0; i < m_changes.size(); ++i)
        if (next.m_changes[i].element != m_changes[i].element)
            return false;
    // Only the end moves: 10 to 11 joined by 11 to 12 becomes 10 to 12.
    for (std::size_t i = 0; i < m_changes.size(); ++i)
        m_changes[i].after = next.m_changes[i].after;
    return true;
}
