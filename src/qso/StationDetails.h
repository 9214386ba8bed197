#pragma once
// The station's own details: the call sign, operator and place that every card of the station
// repeats. A log field of a MY_... or STATION_CALLSIGN field shows the contact's value when the
// log has one, otherwise the value given here, so a card shows the station even when the logger
// never wrote those fields.
//
// They are kept in the settings (group "Station") and may also come from an INI file with the
// same group and keys, which is how the command-line tool is given them.

#include <QString>
#include <QStringView>

#include <optional>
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
    // calls it.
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
// has none (or there is no contact) the station's, for a station field. MY_CALL is the station's
// call, STATION_CALLSIGN. The one place the canvas, printing, pictures, the template gallery and
// the fields of a text take a log field's value from.
QString LogFieldValue(const QSO* contact, QStringView field, const StationDetails* station);

// The "Station" group of the settings; missing keys read as empty.
StationDetails ReadStation(QSettings& settings);
void WriteStation(QSettings& settings, const StationDetails& station);
// An INI file holding the "Station" group; nothing, with the reason in *error, when the file
// cannot be read.
std::optional<StationDetails> ReadStationFile(const QString& path, QString* error);
