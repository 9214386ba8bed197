#pragma once
// The printer jobs go to and the paper it is given, as Print Setup chooses them.

#include <QPageLayout>
#include <QPageSize>
#include <QString>

struct PrinterSetup {
    // A printer of the system; empty while the program prints into a PDF file (set in the print
    // dialog) and no printer was chosen.
    QString printer;
    QPageSize paper = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
