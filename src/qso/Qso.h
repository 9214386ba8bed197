#pragma once
// One contact as a QSL card shows it. The card model draws data-bound elements from it without
// knowing how logs are read, so it lives apart from the reader.

#include "AdifRecord.h"

#include <QString>

struct QSO {
    // What the QSO field elements show, made from the log's fields when it is read.
    QString Call;
    QString Date;  // 15Mar2024
    QString Time;  // 14:30, UTC
    QString Freq;  // as logged, no unit added
    QString Mode;
    QString RstSent;
    bool QslRcvd = false;

    // Every field of the log record as it was read.
    AdifRecord Fields;

    // A field of the record by its ADIF name, in any case; empty when the record has none.
    QString Field(QStringView name) const { return Fields.Value(name); }
};
