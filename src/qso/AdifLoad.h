#pragma once
// What Load QSOs ADIF tells the user, kept apart from the window so that the canvas only shows
// the message and the command-line tool and tests get the same texts.

#include "Qsos.h"

#include <QString>

#include <functional>

struct AdifLoadResult {
    bool ok = false;  // shown with the information icon when true, the error icon when false
    QString message;
    int inFile = 0;          // complete records the file held
    int added = 0;           // of those, the ones now in the list
    int total = 0;           // contacts in the list afterwards, from every log loaded so far
    bool cancelled = false;  // the user took the load back: the list is as before, nothing to say
};

// What to do with contacts of a log that are already in the list.
enum class RepeatedContacts { AddAgain, Skip, Cancel };
// Asked with the number of such contacts, only when there are any.
using RepeatedContactsQuestion = std::function<RepeatedContacts(int repeated)>;

// Appends the log's contacts to the list and words the outcome: what the file held, what of it
// was added and, when other logs were loaded before, the list's total ("Loaded 3 of the 5 QSOs in
// log.adi, 2 were loaded already (8 in the list).\r\nReady to Print QSLs."), or "Error reading
// ADIF file" with the file's name and the reason on a second line (a load that stopped early
// keeps the contacts before that point). Contacts that repeat one already loaded (see
// Qsos::RepeatedContacts) are kept, left out or the whole load is taken back as `ask` answers;
// without a question they are kept.
AdifLoadResult LoadAdifInto(Qsos& qsos, const QString& path, const RepeatedContactsQuestion& ask = {});
