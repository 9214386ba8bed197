#pragma once
// mevqslprint-cli check DESIGN.mevqsl LOG.adi [--station STATION.ini]: the check before printing
// (print/CardCheck.h) over a card for every contact of the log, one line per finding:
//   card 3, DL1ABC: NAME "Gwendolyn Featherstonehaugh" is cut
//   card 5, W1AW: QSL_VIA is empty
// and a last line counting the cards, those that cut a value and those with an empty field.

#include <QString>
#include <QTextStream>

struct StationDetails;

inline constexpr int kCheckFoundCuts = 3;

// Returns the exit status: 0 when no value is cut (empty fields are only said), kCheckFoundCuts
// when one is, 1 after one line on err when the design or the log cannot be read.
int RunCheckCommand(const QString& designPath, const QString& logPath, const StationDetails* station, QTextStream& out,
                    QTextStream& err);
