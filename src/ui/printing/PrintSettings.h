#pragma once
// What print runs leave for the next one: the printer offsets a user calibrated, and the
// print-run dialog's options and choice of contacts as the last run was printed with them.

#include "PrinterSetup.h"
#include "document/PrintRunOptions.h"
#include "platform/Result.h"
#include "print/CardStockList.h"
#include "qso/AdifSentLog.h"
#include "ui/printrun/ContactChoice.h"

#include <optional>

namespace PrintSettings {
// Keeps the printer offsets and the backs' offsets of the options, millimetres right and down
// (0, 0 until set), as a calibration page found them.
Result<> SetPrinterOffsetsMm(const PrintRunOptions& options);

// The last run's options with the printer offsets and the backs' offsets, and the sides the last
// run of a two-sided design printed; the defaults until a run was printed. Its
// stock is found by name among stocks; one no longer there leaves the layout's.
PrintRunOptions LastRunOptions(const CardStockList& stocks = {});
// Keeps the options, the printer offsets among them.
Result<> SetLastRunOptions(const PrintRunOptions& options);

// What Print Setup chose last; none until it was confirmed once.
std::optional<PrinterSetup> SavedPrinterSetup();
Result<> SetPrinterSetup(const PrinterSetup& setup);

// The contacts the last run showed, and their order; every contact in the log's order until set.
ContactChoice LastContactChoice();
Result<> SetLastContactChoice(const ContactChoice& choice);

// How the last run's cards went out, for the log of sent cards; the bureau until set.
QslRoute LastSentVia();
Result<> SetLastSentVia(QslRoute via);
}  // namespace PrintSettings
