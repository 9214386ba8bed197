#include "PrinterOutput.h"

#include "print/PdfFileOutput.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The edge the printer's settings chose for the backs; none when they chose none.
std::optional<SheetFlip> ChosenFlip(const QPrinter& printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: return SheetFlip::LongEdge;
    case QPrinter::DuplexShortSide: return SheetFlip::ShortEdge;
    case QPrinter::DuplexNone:
    case QPrinter::DuplexAuto: break;
    }
    return std::nullopt;
}
}  // namespace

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
        auto pdf = std::make_unique<PdfFileOutput>(printer.outputFileName(),
                                                   PdfFileOutput::Paper(chosen.pageSize(), chosen.orientation()),
                                                   PdfFileOutput::kDpi);
        if (const std::optional<SheetFlip> flip = ChosenFlip(printer))
            pdf->SetPrintersFlip(*flip);
        return pdf;
    }
    return std::make_unique<PrinterOutput>(printer);
}

bool PrinterOutput::PrintsBothSides(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return true;
    const QList<QPrinter::DuplexMode> modes = QPrinterInfo(printer).supportedDuplexModes();
    return modes.contains(QPrinter::DuplexLongSide) || modes.contains(QPrinter::DuplexShortSide);
}

Result<SheetFlip> PrinterOutput::PrintBothSides(SheetFlip flip)
{
    if (const std::optional<SheetFlip> chosen = ChosenFlip(m_printer)) {
        m_bothSides = true;
        return *chosen;
    }
    if (m_purpose == Purpose::Print && !PrintsBothSides(m_printer))
        return IoError{
            IoError::Stage::Open,
            QCoreApplication::translate(
                "PrinterOutput", "The printer %1 prints on one side of a sheet only: print the run one side at a time.")
                .arg(m_printer.printerName()),
            std::nullopt};
    m_bothSides = true;
    if (m_purpose == Purpose::Print)
        m_printer.setDuplex(flip == SheetFlip::LongEdge ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide);
    return flip;
}

Result<QPainter*> PrinterOutput::Begin(const QString& documentName)
{
    m_printer.setDocName(documentName);
    // Pages of one side a sheet: a two-sided setting left from the print dialog or an earlier run
    // would put every second page on the back of the one before.
    if (!m_bothSides && m_purpose == Purpose::Print)
        m_printer.setDuplex(QPrinter::DuplexNone);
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
