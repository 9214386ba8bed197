#pragma once
// The query the field page offers for log fields: "ADIF", whose fields are the names of the
// loaded logs' fields together with the fields loggers commonly write, so that a card can be
// designed before any log is loaded.

#include "Query.h"

class Qsos;

QUERY AdifQuery(const Qsos& qsos);
