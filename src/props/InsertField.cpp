/*
 * Supplies the wording of the field button and turns a field picked in the chooser into the mark a
 * text carries. Putting the mark into the text is left to the page that asked.
 */
#include "InsertField.h"

#include "PropDialogs.h"
#include "qso/FieldText.h"

QString InsertFieldButtonText() { return QCoreApplication::translate("InsertField", "&Insert Field…"); }

QString InsertFieldToolTip()
{
    return QCoreApplication::translate("InsertField",
                                       "Puts a field of the log into the text, in braces: each card shows the "
                                       "contact's value there, and a line whose fields are all empty is left out.");
}

std::optional<QString> ChooseFieldMark(PropDialogs& dialogs, const QStringList& fields, QWidget* parent)
{
    const std::optional<QString> field = dialogs.ChooseField(fields, parent);
    return field ? std::optional(FieldText::FieldMark(*field)) : std::nullopt;
}
