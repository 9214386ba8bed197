#pragma once
// The station's own details: the call sign, operator and place that every card of the station
// repeats. A log field of a MY_... or STATION_CALLSIGN field shows the contact's value when the
// log has one, otherwise the value given here, so a card shows the station even when the logger
// never wrote those fields.
//
// They are kept in the settings (group "Station") and may also come from an INI file with the
// same group and keys, which is how the command-line tool is given them.

#include "platform/Result.h"

#include <QString>
#include <QStringView>

#include <span>

class QSettings;
struct QSO;

struct StationDetails {
    QString call;
    QString name;
    QString city;
    QString grid;
    QString cqZone;
    QString ituZone;
    QString country;
    QString qslRoute;
    QString email;

    friend bool operator==(const StationDetails&, const StationDetails&) = default;

    // One detail: its key in the settings, the log field it stands in for, and what the user
    // calls it (with the Alt key of its label in My Station).
    struct Item {
        const char* key;
        const char* field;
        const char* label;
        QString StationDetails::*value;
    };
    static std::span<const Item> Items();

    bool IsEmpty() const;
    // The detail standing in for the log field (any letter case); empty for a field that is no
    // station field.
    QString ValueOfField(QStringView field) const;
};

// What a log field named `field` shows for the contact: the contact's value, or when the contact
// has none (or there is no contact) the station's, for a station field; a call sign field's cut
// to a call's length. MY_CALL is the station's call, STATION_CALLSIGN. The one place the canvas,
// printing, pictures, the template gallery and the fields of a text take a log field's value
// from.
QString LogFieldValue(const QSO* contact, QStringView field, const StationDetails* station);

// The "Station" group of the settings; missing keys read as empty, and the call is cut to a call
// sign's length.
StationDetails ReadStation(QSettings& settings);
void WriteStation(QSettings& settings, const StationDetails& station);
// An INI file of at most 64 KB holding the "Station" group with at least one of its keys. Fails
// for a file that cannot be read, is no text, holds no such group or a call longer than any
// call sign: a file given for the station's details that gives none is a mistake the user is
// told of, not cards printed without the station.
Result<StationDetails> ReadStationFile(const QString& path);
