#pragma once
// How the print commands reach a printer: the print dialog, the printer as Print Setup left it,
// and the print preview. One interface, so that tests print into PDF files without a dialog
// while everything behind it runs for real; DialogPrinterAccess is the one with dialogs.

#include "print/CardStocks.h"
#include "print/PageOutput.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class PrinterAccess {
public:
    struct Choice {
        enum class Status { Chosen, Cancelled, NoPrinter };
        Status status = Status::Cancelled;
        // Where the pages go, when chosen.
        std::unique_ptr<PageOutput> output;
        // Where that is, for the user: the printer's name or the PDF file's path.
        QString destination;
        // The pages go into a file, not onto paper: nobody turns its sheets over.
        bool intoFile = false;
    };

    virtual ~PrinterAccess() = default;

    // The output of a print job: the printer the user picks in the print dialog (askUser), or
    // the program's printer as it is set up, without asking.
    virtual Choice Choose(bool askUser, QWidget* parent) = 0;
    // What the program's printer makes of the paper (a stock's PDF page). Unless a printer says
    // otherwise: the paper as a PDF of the program takes it.
    virtual PaperCheck CheckPaper(const QPageLayout& paper);
    // Sets the program's printer to the paper, for the print dialog and the job that follow.
    virtual void UsePaper(const QPageLayout& paper) { Q_UNUSED(paper); }

    // Shows the print preview of the program's printer; drawPages draws the pages whenever the
    // preview needs them.
    virtual void Preview(const std::function<void(PageOutput&)>& drawPages, QWidget* parent) = 0;
};
