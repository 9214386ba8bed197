#pragma once
// What Load QSOs ADIF tells the user, kept apart from the window so that the canvas only shows
// the message and the command-line tool and tests get the same texts.

#include "Qsos.h"

#include <QString>

struct AdifLoadResult {
    bool ok = false;  // shown with the information icon when true, the error icon when false
    QString message;
    int total = 0;    // contacts in the list afterwards, from every log loaded so far
};

// Appends the log's contacts to the list and words the outcome: "Loaded %d QSOs.\r\nReady to
// Print QSLs." with the list's total, or "Error reading ADIF file" with the file's name and
// the reason on a second line (a load that stopped early keeps the contacts before that point).
AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path);
