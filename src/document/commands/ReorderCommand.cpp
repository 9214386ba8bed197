/*
 * Moves an element between two list indices; the old index is read at construction, so build the
 * command before moving the element.
 */
#include "ReorderCommand.h"

ReorderCommand::ReorderCommand(Design& design, const CControlRect* element, int toIndex, const QString& text)
    : DesignCommand(design, text), m_element(element), m_from(design.Elements().IndexOf(element)), m_to(toIndex)
{
}

void ReorderCommand::redo()
{
    List().Move(m_element, m_to);
    Changed();
}

void ReorderCommand::undo()
{
    List().Move(m_element, m_from);
    Changed();
}
