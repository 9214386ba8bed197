/*
 * Builds the button row as a child of the dialog, which therefore deletes it; placing it in a
 * layout is left to the caller.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QPushButton>

QDialogButtonBox* MakeDialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons)
{
    auto* box = new QDialogButtonBox(buttons, &dialog);
    // button() gives null for a button that was not asked for.
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(QDialogButtonBox::tr("&OK"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(QDialogButtonBox::tr("&Cancel"));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}
