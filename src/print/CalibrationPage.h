#pragma once
// A page to calibrate a printer with: the outlines of the cards' places as the run's card stock
// puts them, with a millimetre scale along the top and left edge of each, moved by the run's printer
// offsets exactly as printed cards are. Laid on a sheet of card stock (or measured from the
// paper's edges), it shows how far the printer places its pages off.

#include "QslPrintJob.h"

class PageOutput;

class CalibrationPage {
public:
    explicit CalibrationPage(const PrintRunOptions& options) : m_options(options) {}

    QslPrintJob::Outcome Run(PageOutput& output);
    const QString& FailureText() const { return m_failure; }

private:
    PrintRunOptions m_options;
    QString m_failure;
};
