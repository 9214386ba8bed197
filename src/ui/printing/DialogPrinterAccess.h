#pragma once
// The printer as a user reaches it: the print dialog and the print preview on the program's one
// printer, so the choices of Print Setup and of the last print dialog hold for the next job.

#include "PrinterAccess.h"

#include <optional>

class QPrinter;

class DialogPrinterAccess final : public PrinterAccess {
public:
    // printer hands out the program's printer, made when it is first needed.
    explicit DialogPrinterAccess(std::function<QPrinter&()> printer) : m_printer(std::move(printer)) {}

    Choice Choose(bool askUser, QWidget* parent) override;
    void Preview(const std::function<void(PageOutput&)>& drawPages, QWidget* parent) override;
    // A printer of the system: whether it lists the paper (or takes any size), and its own
    // printable area on it. Printing into a file: as every PDF of the program.
    PaperCheck CheckPaper(const QPageLayout& paper) override;
    // The paper also holds through the print dialog, which offers a printer's named papers only
    // and puts one of them in place of a size of the stock's own (6 by 4 inch photo paper):
    // a stock's cells are measured on its paper. The same size under another name (a printer's
    // borderless Letter) is kept.
    void UsePaper(const QPageLayout& paper) override;

    // Whether a job can go to the printer as it is set up: a printer of the system, or a PDF
    // file with a name.
    static bool Usable(const QPrinter& printer);

private:
    std::function<QPrinter&()> m_printer;
    std::optional<QPageLayout> m_paper;
};
