#pragma once
// The row of buttons that ends a dialog, every one with its Alt key: OK reads "&OK" and Cancel
// "&Cancel" (Qt's own texts have none), and they accept and reject the dialog, so that Enter
// presses OK and Escape Cancel.

#include <QDialogButtonBox>

class QDialog;

QDialogButtonBox* MakeDialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons);
