#include "SetTextsCommand.h"

#include "document/Design.h"
#include "fields/QsoFieldControl.h"

SetTextsCommand::SetTextsCommand(Design& design, std::vector<TextChange> changes, const QString& text)
    : QUndoCommand(text), m_design(design), m_changes(std::move(changes))
{
}

std::unique_ptr<SetTextsCommand> SetTextsCommand::PrintedPlaceholders(Design& design, const QString& text)
{
    std::vector<TextChange> changes;
    for (const auto& element : design.Elements().Elements()) {
        const auto* field = dynamic_cast<const QSOFieldControl*>(element.get());
        if (!field)
            continue;
        const QString placeholder = field->PrintedPlaceholder();
        if (field->_Properties.Text != placeholder)
            changes.push_back({element.get(), field->_Properties.Text, placeholder});
    }
    if (changes.empty())
        return nullptr;
    return std::make_unique<SetTextsCommand>(design, std::move(changes), text);
}

void SetTextsCommand::redo() { Apply(true); }

void SetTextsCommand::undo() { Apply(false); }

void SetTextsCommand::Apply(bool after)
{
    for (const TextChange& change : m_changes) {
        change.element->_Properties.Text = after ? change.after : change.before;
        // Kinds that size themselves to their text measure it again.
        change.element->Layout();
    }
    m_design.NotifyChanged();
}
