#include "DialogPrompts.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Room for the icon, the buttons and the frame of a title bar.
constexpr int kTitleBarButtons = 140;

// A box with the caption, the text and the icon; the buttons are the caller's.
void SetUp(QMessageBox& box, const QString& text, const QString& caption, UserPrompts::Icon icon)
{
    using Icon = UserPrompts::Icon;
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // A short message makes a narrow box whose title bar cuts the program's name; the box is made
    // wide enough for its caption and the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(caption) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}
}  // namespace

UserPrompts::Answer DialogPrompts::Message(const QString& text, const QString& caption, Buttons buttons, Icon icon)
{
    QMessageBox box(m_parent);
    SetUp(box, text, caption, icon);
    QPushButton* openFolder = nullptr;
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::OkOpenFolder:
        box.setStandardButtons(QMessageBox::Ok);
        openFolder = box.addButton(QMessageBox::tr("Open &Folder"), QMessageBox::YesRole);
        // Enter and Escape close the message; only the button itself opens a file manager.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    // Qt names OK and Cancel without an Alt key; every button of a box has one.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QMessageBox::tr("&OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QMessageBox::tr("&Cancel"));
    const int result = box.exec();
    if (openFolder)
        return box.clickedButton() == openFolder ? Answer::Yes : Answer::Ok;
    switch (result) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

int DialogPrompts::Choose(const QString& text, const QString& caption, const QStringList& buttons, Icon icon,
                          int enterButton)
{
    QMessageBox box(m_parent);
    SetUp(box, text, caption, icon);
    QList<QAbstractButton*> made;
    for (const QString& label : buttons)
        made << box.addButton(label, made.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    if (made.isEmpty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(made.value(enterButton, made.first())));
    box.setEscapeButton(made.last());
    box.exec();
    const int chosen = int(made.indexOf(box.clickedButton()));
    return chosen < 0 ? int(made.size()) - 1 : chosen;
}

QString DialogPrompts::OpenFileName(const QString& title, const QString& folder, const QString& filters)
{
    return QFileDialog::getOpenFileName(m_parent, title, folder, filters);
}

QString DialogPrompts::SaveFileName(const QString& title, const QString& suggestion, const QString& filters,
                                    const QString& defaultSuffix)
{
    // Built by hand because the static getSaveFileName takes no default suffix. With "adi" as the
    // suffix, a typed "log" comes back as "log.adi".
    QFileDialog dialog(m_parent, title, suggestion, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString DialogPrompts::FolderName(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(m_parent, title, folder);
}
