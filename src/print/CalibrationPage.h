#pragma once
// A page to calibrate a printer with: the outlines of the cards' places as the run's card stock
// puts them for the design's face (a label's outline is its own size in its cell), with a millimetre scale along the
// top and left edge of each, moved by the run's printer offsets exactly as printed cards are. Laid on a sheet of card
// stock (or measured from the paper's edges), it shows how far the printer places its pages off. For a run of both
// sides the sheet's back has the outlines of the backs, moved by the back offsets and printed as the run prints its
// backs: held against the light, it shows how far the backs lie off their fronts.

#include "QslPrintJob.h"

class PageOutput;
class QPainter;

class CalibrationPage {
public:
    // faceMm: the design's face (CardFace::Mm).
    CalibrationPage(const PrintRunOptions& options, const QSizeF& faceMm) : m_options(options), m_faceMm(faceMm) {}

    // The page, or its part of a run one side at a time, into the output as one document.
    QslPrintJob::Outcome Run(PageOutput& output, RunPart part = RunPart::All);
    const QString& FailureText() const { return m_failure; }

private:
    void DrawPage(QPainter& painter, const PageMetrics& metrics, const BegunRun::SidePage& page, Side side) const;

    PrintRunOptions m_options;
    QSizeF m_faceMm;
    QString m_failure;
};
