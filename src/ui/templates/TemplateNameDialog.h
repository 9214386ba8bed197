#pragma once
// The question for a template's name, when a design is saved as a template or a template of
// one's own is renamed: the name's line, OK and Cancel, each with its Alt key.

#include <QInputDialog>

#include <memory>
#include <optional>

enum class TemplateNaming { Save, Rename };

std::unique_ptr<QInputDialog> TemplateNameDialog(QWidget* parent, TemplateNaming naming, const QString& name);
// The name confirmed; none when the user cancelled or left it blank.
std::optional<QString> AskTemplateName(QWidget* parent, TemplateNaming naming, const QString& name);
