#pragma once
// The printer offsets a user calibrated, kept for every later print run.

#include <QPointF>

namespace PrintSettings {
// Millimetres right (x) and down (y); 0, 0 until set.
QPointF PrinterOffsetsMm();
void SetPrinterOffsetsMm(const QPointF& offsets);
}  // namespace PrintSettings
