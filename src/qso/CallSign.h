#pragma once
// Call signs as cards show them. A call is short: the longest real ones, a home call with a
// country prefix and a suffix such as VP2V/W1ABC/QRP or 3D2/DL100ABC/MM, have 14 or 15
// characters. A card lays a call out as a headline, and text art of a call shrinks it to fit and
// then lets it run on, so a call of thousands of letters from a damaged log or a station file
// would take seconds and gigabytes per card at print resolutions. Every call a card shows is
// therefore cut to kMaxCallSignLength where it is read: the station's own, the log's.

#include <QString>
#include <QStringView>

// Room for the longest real calls and a few letters more.
inline constexpr qsizetype kMaxCallSignLength = 20;

// The call's first kMaxCallSignLength characters.
QString BoundedCallSign(QString call);

// Whether the ADIF field (any letter case) holds a call sign: the contacted station's, the
// station's own, its operator's or owner's.
bool IsCallSignField(QStringView name);
