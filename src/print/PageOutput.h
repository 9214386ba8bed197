#pragma once
// Where a print job's pages go: a printer, the print preview, a PDF file, or pictures in a test.
// The job draws every page with the painter Begin hands out; a document that is cancelled or
// fails is aborted, and nothing of it may be printed or left on disk.

#include "document/PrintRunOptions.h"
#include "platform/Result.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

class PageOutput {
public:
    virtual ~PageOutput() = default;

    // Asked before Begin: the document's pages go two to a sheet, each second page on the back
    // of the one before, the sheet turned over about the edge asked for unless the printer's own
    // settings (its print dialog) chose the other. The edge the sheets turn over about, or why
    // this output prints on one side of its sheets only. A file or pictures keep their pages as
    // they come, for the edge asked for.
    virtual Result<SheetFlip> PrintBothSides(SheetFlip flip) { return flip; }

    // Starts the document and its first page: the painter to draw it with, or why the document
    // cannot be started, as the user can act on it.
    virtual Result<QPainter*> Begin(const QString& documentName) = 0;
    // Ends the page drawn so far and starts the next one, or says why the page failed.
    virtual Result<> NewPage() = 0;
    // Ends the document after its last page, or says why it could not be completed.
    virtual Result<> Finish() = 0;
    // Ends the document unfinished, so that none of it is printed or kept.
    virtual void Abort() = 0;
    // Where the painter's origin, the printable area's top-left corner, lies on the paper, in
    // millimetres from the paper's corner: card stocks are measured from the paper's edges.
    virtual QPointF PrintableCornerMm() const { return {}; }
    // The paper as it lies in the printer, in millimetres; empty when the output cannot tell.
    // A stock's cells are checked against it, so that a printer set to a smaller paper than the
    // stock's cuts no card off.
    virtual QSizeF PaperMm() const { return {}; }
};
