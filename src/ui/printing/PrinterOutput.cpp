#include "PrinterOutput.h"

#include "print/PdfFileOutput.h"

#include <QCoreApplication>
#include <QPrinter>

PrinterOutput::~PrinterOutput()
{
    if (m_painter.isActive())
        Abort();
}

std::unique_ptr<PageOutput> PrinterOutput::For(QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The paper the user chose, with the page geometry of every PDF of the program: a PDF
        // made here and one made by the command line put each card at the same place.
        const QPageLayout chosen = printer.pageLayout();
        return std::make_unique<PdfFileOutput>(printer.outputFileName(),
                                               PdfFileOutput::Paper(chosen.pageSize(), chosen.orientation()),
                                               PdfFileOutput::kDpi);
    }
    return std::make_unique<PrinterOutput>(printer);
}

Result<QPainter*> PrinterOutput::Begin(const QString& documentName)
{
    m_printer.setDocName(documentName);
    if (!m_painter.begin(&m_printer))
        return IoError{IoError::Stage::Open,
                       QCoreApplication::translate("PrinterOutput", "The printer %1 did not accept the job.")
                           .arg(m_printer.printerName()),
                       std::nullopt};
    return &m_painter;
}

Result<> PrinterOutput::NewPage()
{
    if (m_printer.newPage() && m_printer.printerState() != QPrinter::Error)
        return {};
    return IoError{IoError::Stage::Write,
                   QCoreApplication::translate("PrinterOutput", "The printer %1 did not take the page.")
                       .arg(m_printer.printerName()),
                   std::nullopt};
}

Result<> PrinterOutput::Finish()
{
    if (m_painter.end() && m_printer.printerState() != QPrinter::Error)
        return {};
    return IoError{IoError::Stage::Write,
                   QCoreApplication::translate("PrinterOutput", "The printer %1 did not complete the job.")
                       .arg(m_printer.printerName()),
                   std::nullopt};
}

void PrinterOutput::Abort()
{
    m_printer.abort();
    m_painter.end();
}

QPointF PrinterOutput::PrintableCornerMm() const
{
    return m_printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
}

QSizeF PrinterOutput::PaperMm() const { return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size(); }
