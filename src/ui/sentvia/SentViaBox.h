#pragma once
// The list "Bureau / Direct / Manager / Electronic": how the cards of a run went out, which the
// log of sent cards writes as QSL_SENT_VIA and the loaded list keeps.

#include "qso/AdifSentLog.h"

#include <QComboBox>

class SentViaBox : public QComboBox {
    Q_OBJECT

public:
    SentViaBox(QslRoute initial, QWidget* parent = nullptr);

    QslRoute Route() const;
};
