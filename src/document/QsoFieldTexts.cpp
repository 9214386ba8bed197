#include "QsoFieldTexts.h"

#include "Design.h"
#include "commands/SetTextsCommand.h"
#include "fields/QsoFieldControl.h"

#include <QCoreApplication>
#include <functional>

namespace {
// Pushes one step giving every QSO field the text `textOf` names; nothing when no text changes.
void SetQsoFieldTexts(Design& design, const std::function<QString(const QSOFieldControl&)>& textOf,
                      const QString& step)
{
    std::vector<SetTextsCommand::Change> changes;
    for (const auto& element : design.Elements().Elements()) {
        const auto* field = dynamic_cast<const QSOFieldControl*>(element.get());
        if (!field)
            continue;
        const QString after = textOf(*field);
        if (element->_Properties.Text != after)
            changes.push_back({element.get(), element->_Properties.Text, after});
    }
    if (!changes.empty())
        design.UndoStack().push(new SetTextsCommand(design, std::move(changes), step));
}
}  // namespace

void RestoreQsoPlaceholders(Design& design)
{
    SetQsoFieldTexts(
        design, [](const QSOFieldControl& field) { return field.PrintedPlaceholder(); },
        QCoreApplication::translate("QsoFieldTexts", "Reset QSO Fields"));
}

void ClearQsoFields(Design& design)
{
    SetQsoFieldTexts(
        design, [](const QSOFieldControl&) { return QString(); },
        QCoreApplication::translate("QsoFieldTexts", "Clear QSO Fields"));
}
