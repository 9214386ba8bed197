/*
 * Puts the printed placeholder back into the QSO fields as one undoable step. The loop only
 * collects the differences; the elements are written when the command is pushed, since
 * QUndoStack::push runs redo at once.
 */
#include "QsoFieldTexts.h"

#include "Design.h"
#include "commands/SetTextsCommand.h"
#include "fields/QsoFieldControl.h"

void RestoreQsoPlaceholders(Design& design, const QString& step)
{
    std::vector<SetTextsCommand::Change> changes;
    for (const CControlRect* element : design.Elements().Elements()) {
        const auto* field = dynamic_cast<const QSOFieldControl*>(element);
        if (!field)
            continue;
        const QString after = field->PrintedPlaceholder();
        if (element->_Properties.Text != after)
            changes.push_back({element, element->_Properties.Text, after});
    }
    // An empty command would still add an undo step and mark the design as modified.
    if (!changes.empty())
        design.UndoStack().push(new SetTextsCommand(design, std::move(changes), step));
}
