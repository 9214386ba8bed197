#pragma once
// mevqslprint-cli print DESIGN.mevqsl [LOG.adi] OUT.pdf: the QSO print job into a PDF file of A4
// pages, a card for every contact of the log, or without a log the design's page of four blank
// cards.

#include <QString>
#include <QTextStream>

// Returns the exit status: 0, or 1 after one line on err when the output cannot be written (found
// before any other work), the design or the log cannot be read, or the job fails.
int RunPrintCommand(const QString& designPath, const QString& logPath, const QString& pdfPath, int dpi,
                    QTextStream& out, QTextStream& err);
