/*
 * Carries out the insert in the constructor, so the first redo only clears m_done and later ones
 * rerun the children in order.
 */
#include "InsertStepCommand.h"

#include "model/ControlRect.h"

// Passing this as parent gives the command ownership of m_insert.
InsertStepCommand::InsertStepCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements,
                                     const QString& text)
    : DesignCommand(design, text), m_insert(new InsertElementsCommand(design, std::move(elements), text, this))
{
    m_insert->redo();
}

void InsertStepCommand::redo()
{
    if (!std::exchange(m_done, false))
        QUndoCommand::redo();
}
