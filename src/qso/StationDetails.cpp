#include "StationDetails.h"

#include "CallSign.h"
#include "FieldText.h"
#include "Qso.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <array>

namespace {
const QString kGroup = QStringLiteral("Station");
constexpr qint64 kMaxStationFileBytes = 64 * 1024;

// MY_QSL_VIA and MY_EMAIL are no fields a logger writes; they name the route and address so a
// card can show them through a log field like the rest. Each label carries its Alt key, one of
// its own beside OK and Cancel.
constexpr std::array<StationDetails::Item, 9> kItems{{
    {"Call", "STATION_CALLSIGN", "Ca&ll sign", &StationDetails::call},
    {"Name", "MY_NAME", "Operator &name", &StationDetails::name},
    {"City", "MY_CITY", "&QTH / city", &StationDetails::city},
    {"Grid", "MY_GRIDSQUARE", "&Grid locator", &StationDetails::grid},
    {"CqZone", "MY_CQ_ZONE", "CQ &zone", &StationDetails::cqZone},
    {"ItuZone", "MY_ITU_ZONE", "&ITU zone", &StationDetails::ituZone},
    {"Country", "MY_COUNTRY", "Co&untry", &StationDetails::country},
    {"QslRoute", "MY_QSL_VIA", "QSL &manager / route", &StationDetails::qslRoute},
    {"Email", "MY_EMAIL", "&E-mail", &StationDetails::email},
}};

// A value as the user wrote it. To QSettings an INI value with a comma is a list ("City=Springfield,
// IL"); written by hand without quotes, it is still the one text the user meant.
QString TextOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).trimmed();
    return value.toString().trimmed();
}

// The details in the settings' current group, as written.
StationDetails DetailsOf(const QSettings& settings)
{
    StationDetails station;
    for (const StationDetails::Item& item : kItems)
        station.*item.value = TextOf(settings.value(QLatin1String(item.key)));
    return station;
}

IoError NoStationFile(const QString& reason, std::optional<qint64> offset = std::nullopt)
{
    return IoError{IoError::Stage::Content, reason, offset};
}

// The bytes of a station file are text: a picture or any other binary file holds bytes no text
// has, and QSettings would read groups and keys out of them as well.
std::optional<qint64> FirstBinaryByte(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return i;
    }
    return std::nullopt;
}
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
    return IsCallSignField(field) ? BoundedCallSign(std::move(value)) : value;
}

StationDetails ReadStation(QSettings& settings)
{
    settings.beginGroup(kGroup);
    StationDetails station = DetailsOf(settings);
    settings.endGroup();
    station.call = BoundedCallSign(std::move(station.call));
    return station;
}

void WriteStation(QSettings& settings, const StationDetails& station)
{
    settings.beginGroup(kGroup);
    for (const StationDetails::Item& item : kItems)
        settings.setValue(QLatin1String(item.key), (station.*item.value).trimmed());
    settings.endGroup();
}

Result<StationDetails> ReadStationFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return IoError{IoError::Stage::Open, QCoreApplication::translate("StationDetails", "no such file"),
                       std::nullopt};
    // A folder, a device or a pipe holds no details, and one such as /dev/zero never ends.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return IoError{IoError::Stage::Open, QCoreApplication::translate("StationDetails", "cannot be read"),
                       std::nullopt};
    // The details are a few short lines; whatever is far larger is not read into memory.
    const QByteArray bytes = file.read(kMaxStationFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return IoError{IoError::Stage::Read, file.errorString(), std::nullopt};
    if (bytes.size() > kMaxStationFileBytes)
        return NoStationFile(
            QCoreApplication::translate("StationDetails", "is larger than %1 KB, too large for a station's details")
                .arg(kMaxStationFileBytes >> 10));
    if (const std::optional<qint64> binary = FirstBinaryByte(bytes))
        return NoStationFile(QCoreApplication::translate("StationDetails", "not a station file (not text)"), binary);

    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return NoStationFile(QCoreApplication::translate("StationDetails", "not a station file (not an INI file)"));
    // An empty group is no group to QSettings; either way the file gives no details.
    if (!ini.childGroups().contains(kGroup))
        return NoStationFile(QCoreApplication::translate("StationDetails", "no [%1] group").arg(kGroup));
    ini.beginGroup(kGroup);
    QStringList keys;
    bool known = false;
    for (const StationDetails::Item& item : kItems) {
        keys << QLatin1String(item.key);
        known |= ini.contains(keys.back());
    }
    StationDetails station = DetailsOf(ini);
    ini.endGroup();
    // Keys in another letter case or spelling are someone else's: they would leave every card
    // without the station.
    if (!known)
        return NoStationFile(QCoreApplication::translate("StationDetails", "its [%1] group holds none of the keys %2")
                                 .arg(kGroup, keys.join(u", ")));
    // Cut short, the call would be printed wrong on every card; the user is told instead.
    if (station.call.size() > kMaxCallSignLength)
        return NoStationFile(QCoreApplication::translate(
                                 "StationDetails", "its call sign has %1 characters, and a call sign has at most %2")
                                 .arg(station.call.size())
                                 .arg(kMaxCallSignLength));
    return station;
}
