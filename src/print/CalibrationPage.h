#pragma once
// A page to calibrate a printer with: the outlines of the cards' places as the run's card stock
// puts them for the design's face (a label's outline is its own size in its cell), with a millimetre scale along the
// top and left edge of each, moved by the run's printer offsets exactly as printed cards are. Laid on a sheet of card
// stock (or measured from the paper's edges), it shows how far the printer places its pages off.

#include "QslPrintJob.h"

class PageOutput;

class CalibrationPage {
public:
    // faceMm: the design's face (CardFace::Mm).
    CalibrationPage(const PrintRunOptions& options, const QSizeF& faceMm) : m_options(options), m_faceMm(faceMm) {}

    QslPrintJob::Outcome Run(PageOutput& output);
    const QString& FailureText() const { return m_failure; }

private:
    PrintRunOptions m_options;
    QSizeF m_faceMm;
    QString m_failure;
};
