#include "DialogPrompts.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Room for the icon, the buttons and the frame of a title bar.
constexpr int kTitleBarButtons = 140;

QMessageBox::Icon BoxIcon(UserPrompts::Icon icon)
{
    switch (icon) {
    case UserPrompts::Icon::Information: return QMessageBox::Information;
    case UserPrompts::Icon::Warning: return QMessageBox::Warning;
    case UserPrompts::Icon::Error: return QMessageBox::Critical;
    case UserPrompts::Icon::Question: return QMessageBox::Question;
    case UserPrompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A short message makes a narrow box whose title bar cuts the program's name; the box is made
// wide enough for its caption and the title bar's buttons.
void FitCaption(QMessageBox& box, const QString& caption)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(caption) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}
}  // namespace

UserPrompts::Answer DialogPrompts::Message(const QString& text, const QString& caption, Buttons buttons,
                                           Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(BoxIcon(icon));
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    FitCaption(box, caption);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

int DialogPrompts::Choose(const QString& text, const QString& caption, const QStringList& buttons, Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(BoxIcon(icon));
    QList<QAbstractButton*> answers;
    for (const QString& label : buttons)
        answers.append(box.addButton(label, answers.size() + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                                 : QMessageBox::AcceptRole));
    if (!answers.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(answers.first()));
        box.setEscapeButton(answers.last());
    }
    FitCaption(box, caption);
    box.exec();
    const qsizetype chosen = answers.indexOf(box.clickedButton());
    return chosen < 0 ? int(buttons.size()) - 1 : int(chosen);
}

QString DialogPrompts::OpenFileName(const QString& title, const QString& folder, const QString& filters)
{
    return QFileDialog::getOpenFileName(m_parent, title, folder, filters);
}

QString DialogPrompts::SaveFileName(const QString& title, const QString& suggestion, const QString& filters,
                                    const QString& defaultSuffix)
{
    QFileDialog dialog(m_parent, title, suggestion, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
