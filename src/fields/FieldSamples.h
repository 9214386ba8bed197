#pragma once
// How long a log field's values run in real logs, so that a new log field is made wide enough for
// nearly all of them: for each field a value as long as the 95th percentile of what loggers
// write there (19 of 20 values are no longer). A few values are longer still; shrink to fit
// takes those.

#include <QString>
#include <QStringView>

// The sample value of the field (any letter case): "Rio de Janeiro" for QTH, "JO62qm" for
// GRIDSQUARE. A field with no sample of its own gets one of twelve characters.
QString LongFieldValue(QStringView field);
