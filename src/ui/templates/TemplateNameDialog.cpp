#include "TemplateNameDialog.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TemplateNameDialog", text); }
}  // namespace

std::unique_ptr<QInputDialog> TemplateNameDialog(QWidget* parent, TemplateNaming naming, const QString& name)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    const bool save = naming == TemplateNaming::Save;
    dialog->setWindowTitle(save ? Tr("Save as Template") : Tr("Rename Template"));
    dialog->setLabelText(save ? Tr("The template's &name (it joins My templates in the gallery):") : Tr("New &name:"));
    dialog->setTextValue(name);
    dialog->setOkButtonText(save ? Tr("&Save") : Tr("&Rename"));
    dialog->setCancelButtonText(Tr("&Cancel"));
    return dialog;
}

std::optional<QString> AskTemplateName(QWidget* parent, TemplateNaming naming, const QString& name)
{
    const std::unique_ptr<QInputDialog> dialog = TemplateNameDialog(parent, naming, name);
    if (dialog->exec() != QDialog::Accepted || dialog->textValue().trimmed().isEmpty())
        return std::nullopt;
    return dialog->textValue();
}
