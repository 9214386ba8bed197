#pragma once
// Which contacts the print-run dialog shows and in which order, as a user left it: what the next
// run starts with.

#include "qso/ContactSelection.h"

struct ContactChoice {
    // A date range is on when either of its days is valid.
    ContactFilter filter;
    ContactOrder order = ContactOrder::Log;
};
