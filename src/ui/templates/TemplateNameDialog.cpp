/*
 * Builds the one-line question for a template's name and, on top of it, runs it modally and hands
 * back the answer. Building is apart from asking, so the dialog can be had without being run.
 */
#include "TemplateNameDialog.h"

#include <QCoreApplication>

std::unique_ptr<QInputDialog> TemplateNameDialog(QWidget* parent, TemplateNaming naming, const QString& name)
{
    // The returned pointer owns the dialog although it also has a parent; it must be released
    // before the parent is destroyed, which would delete the dialog too.
    auto dialog = std::make_unique<QInputDialog>(parent);
    const bool save = naming == TemplateNaming::Save;
    dialog->setWindowTitle(save ? QCoreApplication::translate("TemplateNameDialog", "Save as Template")
                                : QCoreApplication::translate("TemplateNameDialog", "Rename Template"));
    dialog->setLabelText(save
                             ? QCoreApplication::translate(
                                   "TemplateNameDialog", "The template's &name (it joins My templates in the gallery):")
                             : QCoreApplication::translate("TemplateNameDialog", "New &name:"));
    dialog->setTextValue(name);
    dialog->setOkButtonText(save ? QCoreApplication::translate("TemplateNameDialog", "&Save")
                                 : QCoreApplication::translate("TemplateNameDialog", "&Rename"));
    dialog->setCancelButtonText(QCoreApplication::translate("TemplateNameDialog", "&Cancel"));
    return dialog;
}

std::optional<QString> AskTemplateName(QWidget* parent, TemplateNaming naming, const QString& name)
{
    const std::unique_ptr<QInputDialog> dialog = TemplateNameDialog(parent, naming, name);
    // Trimming serves only this test: "   " counts as no name, while " Contest " is returned with
    // its spaces.
    if (dialog->exec() != QDialog::Accepted || dialog->textValue().trimmed().isEmpty())
        return std::nullopt;
    return dialog->textValue();
}
