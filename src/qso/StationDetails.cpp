#include "StationDetails.h"

#include "FieldText.h"
#include "Qso.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>

namespace {
const QString kGroup = QStringLiteral("Station");
constexpr qint64 kMaxStationFileBytes = 64 * 1024;

// MY_QSL_VIA and MY_EMAIL are no fields a logger writes; they name the route and address so a
// card can show them through a log field like the rest.
constexpr std::array<StationDetails::Item, 9> kItems{{
    {"Call", "STATION_CALLSIGN", "Call sign", &StationDetails::call},
    {"Name", "MY_NAME", "Operator name", &StationDetails::name},
    {"City", "MY_CITY", "QTH / city", &StationDetails::city},
    {"Grid", "MY_GRIDSQUARE", "Grid locator", &StationDetails::grid},
    {"CqZone", "MY_CQ_ZONE", "CQ zone", &StationDetails::cqZone},
    {"ItuZone", "MY_ITU_ZONE", "ITU zone", &StationDetails::ituZone},
    {"Country", "MY_COUNTRY", "Country", &StationDetails::country},
    {"QslRoute", "MY_QSL_VIA", "QSL manager / route", &StationDetails::qslRoute},
    {"Email", "MY_EMAIL", "E-mail", &StationDetails::email},
}};
}  // namespace

std::span<const StationDetails::Item> StationDetails::Items() { return kItems; }

bool StationDetails::IsEmpty() const
{
    return std::ranges::all_of(kItems, [this](const Item& item) { return (this->*item.value).isEmpty(); });
}

QString StationDetails::ValueOfField(QStringView field) const
{
    for (const Item& item : kItems)
        if (field.compare(QLatin1String(item.field), Qt::CaseInsensitive) == 0)
            return this->*item.value;
    return {};
}

QString LogFieldValue(const QSO* contact, QStringView field, const StationDetails* station)
{
    // MY_CALL is no field of ADIF: it names the station's call, which logs write as
    // STATION_CALLSIGN, so a card's text can say "73 de {MY_CALL}".
    if (field.compare(QStringView(FieldText::kStationCall), Qt::CaseInsensitive) == 0)
        field = u"STATION_CALLSIGN";
    QString value = contact ? contact->Field(field) : QString();
    if (value.isEmpty() && station)
        value = station->ValueOfField(field);
    return value;
}

StationDetails ReadStation(QSettings& settings)
{
    StationDetails station;
    settings.beginGroup(kGroup);
    for (const StationDetails::Item& item : kItems)
        station.*item.value = settings.value(QLatin1String(item.key)).toString().trimmed();
    settings.endGroup();
    return station;
}

void WriteStation(QSettings& settings, const StationDetails& station)
{
    settings.beginGroup(kGroup);
    for (const StationDetails::Item& item : kItems)
        settings.setValue(QLatin1String(item.key), (station.*item.value).trimmed());
    settings.endGroup();
}

std::optional<StationDetails> ReadStationFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        *error = QStringLiteral("cannot be read");
        return std::nullopt;
    }
    // The details are a few short lines; whatever is far larger is not read into memory.
    if (info.size() > kMaxStationFileBytes) {
        *error =
            QStringLiteral("is larger than %1 KB, too large for a station's details").arg(kMaxStationFileBytes >> 10);
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        *error = QStringLiteral("is no INI file");
        return std::nullopt;
    }
    return ReadStation(file);
}
