#include "ReorderCommand.h"

#include "document/Design.h"

ReorderCommand::ReorderCommand(Design& design, CControlRect* element, int toIndex, const QString& text)
    : QUndoCommand(text), m_design(design), m_element(element), m_from(design.Elements().IndexOf(element)),
      m_to(toIndex)
{
}

void ReorderCommand::redo()
{
    m_design.Elements().Move(m_element, m_to);
    m_design.NotifyChanged();
}

void ReorderCommand::undo()
{
    m_design.Elements().Move(m_element, m_from);
    m_design.NotifyChanged();
}
