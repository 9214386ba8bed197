#pragma once
// My Station: the station's own details in one form, a line for each.

#include "qso/StationDetails.h"

#include <QDialog>
#include <vector>

class QLineEdit;

class StationDialog : public QDialog {
    Q_OBJECT
public:
    StationDialog(const StationDetails& station, QWidget* parent = nullptr);
    // What the lines hold, without leading and trailing spaces; the call sign in capitals.
    StationDetails Station() const;

private:
    std::vector<QLineEdit*> m_lines;  // in the order of StationDetails::Items()
};
