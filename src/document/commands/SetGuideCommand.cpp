/*
 * Switches the side's guide picture between the one copied at construction and the new one; an
 * empty optional clears it.
 */
#include "SetGuideCommand.h"

SetGuideCommand::SetGuideCommand(Design& design, std::optional<GuidePicture> after, const QString& text)
    : DesignCommand(design, text), m_before(design.Shown().guide), m_after(std::move(after))
{
}

void SetGuideCommand::redo() { Apply(m_after); }

void SetGuideCommand::undo() { Apply(m_before); }

void SetGuideCommand::Apply(const std::optional<GuidePicture>& guide)
{
    WritableSide().guide = guide;
    Changed();
}
