#pragma once
// One contact as a QSL card shows it. The card model draws data-bound elements from it without
// knowing how logs are read, so it lives apart from the reader.

#include <QString>

struct QSO {
    QString Call;
    QString Date;  // 15Mar2024
    QString Time;  // 14:30, UTC
    QString Freq;  // as logged, no unit added
    QString Mode;
    QString RstSent;
    bool QslRcvd = false;
};
