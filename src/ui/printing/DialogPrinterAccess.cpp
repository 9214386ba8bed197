/*
 * Brings print jobs to one shared QPrinter, which the print dialog changes in place and which is
 * then wrapped as a page output. UsePaper both sets a paper and remembers it, and Choose puts it
 * back after the dialog, so a job calls UsePaper before Choose. CheckPaper asks about a paper on a
 * printer object of its own and leaves the shared one as it was set up.
 */
#include "DialogPrinterAccess.h"

#include "PrinterOutput.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool DialogPrinterAccess::Usable(const QPrinter& printer)
{
    if (!printer.isValid())
        return false;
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
    if (m_paper) {
        if (!printer.pageLayout().pageSize().isEquivalentTo(m_paper->pageSize()))
            printer.setPageSize(m_paper->pageSize());
        // Set whether or not the size was replaced, since the comparison above looks at the size
        // alone.
        printer.setPageOrientation(m_paper->orientation());
    }
    // Checked only now, because the dialog may have changed to another printer or to a PDF file.
    if (!Usable(printer))
        return {Choice::Status::NoPrinter, nullptr, {}};
    const bool intoFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString destination = intoFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    return {Choice::Status::Chosen, PrinterOutput::For(printer), destination, intoFile};
}

void DialogPrinterAccess::Preview(const std::function<void(PageOutput&)>& drawPages, QWidget* parent)
{
    QPrintPreviewDialog dialog(&m_printer(), parent);
    // The preview asks for its pages again whenever it must redraw them, for example after a
    // change of paper or orientation, so drawPages has to bear being called more than once.
    // Holding it by reference works because exec() returns only when the dialog is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&drawPages](QPrinter* preview) {
        PrinterOutput output(*preview, PrinterOutput::Purpose::Preview);
        drawPages(output);
    });
    dialog.exec();
}

PaperCheck DialogPrinterAccess::CheckPaper(const QPageLayout& paper)
{
    const QPrinter& printer = m_printer();
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return PrinterAccess::CheckPaper(paper);
    const QPrinterInfo info(printer);
    const QList<QPageSize> sizes = info.supportedPageSizes();
    const bool listed = std::any_of(sizes.begin(), sizes.end(),
                                    [&paper](const QPageSize& size) { return size.isEquivalentTo(paper.pageSize()); });
    // The printer's own border on this paper, which it reports once the paper is set.
    QPrinter probe(info, QPrinter::HighResolution);
    probe.setPageSize(paper.pageSize());
    probe.setPageOrientation(paper.orientation());
    // After the printable area in millimetres come two names, each empty when all is well: the
    // printer's name stands in the first when it neither lists the paper nor takes custom sizes,
    // and in the second when it does not print both sides.
    return {probe.pageLayout().paintRect(QPageLayout::Millimeter),
            listed || info.supportsCustomPageSizes() ? QString() : printer.printerName(),
            PrinterOutput::PrintsBothSides(printer) ? QString() : printer.printerName()};
}

void DialogPrinterAccess::UsePaper(const QPageLayout& paper)
{
    m_paper = paper;
    QPrinter& printer = m_printer();
    printer.setPageSize(paper.pageSize());
    printer.setPageOrientation(paper.orientation());
}
