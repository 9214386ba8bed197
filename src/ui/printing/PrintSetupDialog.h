#pragma once
// Print Setup: the printer every later job prints on, and the paper it is given. The dialog
// works on plain values (printer names, a page size and orientation), so it needs no print
// system; the program applies the answer to its one printer.

#include "PrinterSetup.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPrinter;
class QRadioButton;

class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    // printers: the system's printers by name. current: the setup as it is; a printer not among
    // printers stays as it is unless the user picks another.
    PrintSetupDialog(const QStringList& printers, const PrinterSetup& current, QWidget* parent = nullptr);

    // What the user chose.
    PrinterSetup Setup() const;

private:
    PrinterSetup m_current;
    QComboBox* m_printer = nullptr;
    QComboBox* m_paper = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
};

// Print Setup on the program's printer: the dialog over the system's printers; on OK the printer
// prints on the printer and paper chosen, and keeps them for every later job and the next start.
void RunPrintSetup(QPrinter& printer, QWidget* parent);
// Gives a new printer the printer and paper chosen in Print Setup before, where the printer is
// still installed; the system's default printer otherwise.
void RestorePrinterSetup(QPrinter& printer);
