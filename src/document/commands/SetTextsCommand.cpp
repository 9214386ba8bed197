/*
 * Writes the before or after text of each change straight into its element's properties, then
 * calls Changed once for the whole set.
 */
#include "SetTextsCommand.h"

#include "model/ControlRect.h"

SetTextsCommand::SetTextsCommand(Design& design, std::vector<Change> changes, const QString& text)
    : DesignCommand(design, text), m_changes(std::move(changes))
{
}

void SetTextsCommand::redo() { Apply(true); }

void SetTextsCommand::undo() { Apply(false); }

void SetTextsCommand::Apply(bool after)
{
    for (const Change& change : m_changes)
        Writable(*change.element)._Properties.Text = after ? change.after : change.before;
    Changed();
}
