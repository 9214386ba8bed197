#pragma once
// Print job pages onto a QPrinter: a printer of the system, or the print preview.

#include "print/PageOutput.h"

#include <QPainter>
#include <memory>

class QPrinter;

class PrinterOutput final : public PageOutput {
public:
    explicit PrinterOutput(QPrinter& printer) : m_printer(printer) {}
    ~PrinterOutput() override;

    // Where a job on this printer goes. A printer set to print into a PDF file writes it as
    // PdfFileOutput does, on the printer's paper with the page geometry of every PDF of the
    // program, so that a cancelled job leaves no file; any other prints here.
    static std::unique_ptr<PageOutput> For(QPrinter& printer);

    Result<QPainter*> Begin(const QString& documentName) override;
    Result<> NewPage() override;
    Result<> Finish() override;
    void Abort() override;
    QPointF PrintableCornerMm() const override;
    QSizeF PaperMm() const override;

private:
    QPrinter& m_printer;
    QPainter m_painter;
};
