/*
 * Switches the design between the face it had at construction and the new one.
 */
#include "SetFaceCommand.h"

SetFaceCommand::SetFaceCommand(Design& design, const CardFace& face, const QString& text)
    : DesignCommand(design, text), m_from(design.Face()), m_to(face)
{
}

void SetFaceCommand::redo()
{
    SetFace(m_to);
    Changed();
}

void SetFaceCommand::undo()
{
    SetFace(m_from);
    Changed();
}
