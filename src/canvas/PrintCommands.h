#pragma once
// The canvas's printing: Print QSO prints a card for every loaded contact; Print, Quick Print
// and Print Preview print the design itself, a page of four blank cards to fill in by hand.
//
// A job of more than a page shows "Printing card i of N" with a Cancel button that stops it at
// once; the window keeps repainting meanwhile. A job that could not start or failed is reported
// with the reason, captioned with the program's name. Printing shows the design at zoom 1 and
// clears the selection. A QSO job then gives every QSO field its after-print word ("CALL",
// "UTC", ...) as one step of the history; a design print leaves the texts as they were.

#include "print/QslPrintJob.h"

#include <QCoreApplication>

class Design;
class PageOutput;
class PrinterAccess;
class Qsos;
class QWidget;
class UserPrompts;

class PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)

public:
    // window: the canvas, over which dialogs and the progress open.
    PrintCommands(Design& design, const Qsos& qsos, UserPrompts& prompts, PrinterAccess& printers, QWidget& window);

    void PrintQsos();
    // Print (askUser, with the print dialog) and Quick Print (the printer as it is set up).
    void PrintDesign(bool askUser);
    void PreviewDesign();

private:
    // The printer for a job; null when the user cancelled or there is no printer (said so).
    std::unique_ptr<PageOutput> ChooseOutput(bool askUser);
    QslPrintJob::Outcome Run(QslPrintJob& job, PageOutput& output);
    void Report(QslPrintJob::Outcome outcome, const QslPrintJob& job);
    void ClearSelection();

    Design& m_design;
    const Qsos& m_qsos;
    UserPrompts& m_prompts;
    PrinterAccess& m_printers;
    QWidget& m_window;
};
