/*
 * Gives print jobs their output from the one shared printer, either after the print dialog or as
 * it is already set up, and runs the preview on that same printer. Both ways wrap a QPrinter in a
 * PrinterOutput, so the drawing code sees only pages.
 */
#include "DialogPrinterAccess.h"

#include "PrinterOutput.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool DialogPrinterAccess::Usable(const QPrinter& printer)
{
    if (!printer.isValid())
        return false;
    // A PDF target needs a file name, any other target a printer name.
    return printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                         : !printer.printerName().isEmpty();
}

PrinterAccess::Choice DialogPrinterAccess::Choose(bool askUser, QWidget* parent)
{
    QPrinter& printer = m_printer();
    if (askUser) {
        // Every page, always: the job decides the pages, and copies and collation are the
        // printer's. Printing into a file stays offered: it is how a PDF is made here.
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted)
            return {};
    }
    // Checked after the dialog, since the user may have switched the printer or the output there.
    if (!Usable(printer))
        return {Choice::Status::NoPrinter, nullptr, {}};
    const QString destination = printer.outputFormat() == QPrinter::PdfFormat
                                    ? QDir::toNativeSeparators(printer.outputFileName())
                                    : printer.printerName();
    return {Choice::Status::Chosen, PrinterOutput::For(printer), destination};
}

void DialogPrinterAccess::Preview(const std::function<void(PageOutput&)>& drawPages, QWidget* parent)
{
    QPrintPreviewDialog dialog(&m_printer(), parent);
    // The signal can come more than once, for example after a change of page setup, so drawPages
    // must be able to draw everything again. Capturing it by reference works because exec()
    // returns before the reference ends.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&drawPages](QPrinter* preview) {
        PrinterOutput output(*preview);
        drawPages(output);
    });
    dialog.exec();
}
