#pragma once
// Print job pages onto a QPrinter: a printer of the system, or the print preview.
//
// A run of both sides asks the printer to print both sides of its sheets (QPrinter::setDuplex):
// about the edge its print dialog chose, or, where it chose none, the edge the run asks for. A
// printer that lists no way of printing both sides refuses the run; the preview shows the pages
// of any printer as they would print. Every other job prints one side a sheet, whatever the
// print dialog or an earlier run left set.

#include "print/PageOutput.h"

#include <QPainter>
#include <memory>

class QPrinter;

class PrinterOutput final : public PageOutput {
public:
    enum class Purpose { Print, Preview };

    explicit PrinterOutput(QPrinter& printer, Purpose purpose = Purpose::Print) : m_printer(printer), m_purpose(purpose)
    {
    }
    ~PrinterOutput() override;

    // Where a job on this printer goes. A printer set to print into a PDF file writes it as
    // PdfFileOutput does, on the printer's paper with the page geometry of every PDF of the
    // program, so that a cancelled job leaves no file; any other prints here.
    static std::unique_ptr<PageOutput> For(QPrinter& printer);
    // Whether the printer says it prints both sides of a sheet; a PDF file holds both sides.
    static bool PrintsBothSides(const QPrinter& printer);

    Result<SheetFlip> PrintBothSides(SheetFlip flip) override;
    Result<QPainter*> Begin(const QString& documentName) override;
    Result<> NewPage() override;
    Result<> Finish() override;
    void Abort() override;
    QPointF PrintableCornerMm() const override;
    QSizeF PaperMm() const override;

private:
    QPrinter& m_printer;
    Purpose m_purpose;
    bool m_bothSides = false;
    QPainter m_painter;
};
