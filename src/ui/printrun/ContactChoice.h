#pragma once
// Which contacts the print-run dialog shows and in which order, as a user left it: what the next
// run starts with.

#include "qso/ContactSelection.h"

struct ContactChoice {
    // A date range is on when either of its days is valid.
    ContactFilter filter;
    ContactOrder order = ContactOrder::Log;
    // A column of the table clicked to sort by, on top of the order; -1 for none.
    int sortColumn = -1;
    bool sortDescending = false;
};
