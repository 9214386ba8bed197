#include "FieldSamples.h"

#include <array>
#include <utility>

namespace {
// clang-format off
// What loggers write, judged from the logs of active stations: call signs run to six characters,
// with a portable prefix or suffix to eight; operators' names are first names or, taken from call
// books, whole names with a double first name; towns run to some fourteen letters; DXCC country
// names are long, and the longest one is also among the most worked.
constexpr std::array<std::pair<const char*, const char*>, 52> kSamples{{
    {"AGE", "45"},
    {"BAND", "70cm"},
    {"BAND_RX", "70cm"},
    {"CALL", "DL1ABC/P"},
    {"CNTY", "MA,Middlesex"},
    {"COMMENT", "Nice signal, 73 and good DX"},
    {"CONT", "EU"},
    {"CONTEST_ID", "CQ-WPX-RTTY"},
    {"COUNTRY", "United States of America"},
    {"CQZ", "28"},
    {"DXCC", "291"},
    {"EMAIL", "hans.meyer@example.de"},
    {"FREQ", "14.074000"},
    {"FREQ_RX", "14.074000"},
    {"GRIDSQUARE", "JO62qm"},
    {"IOTA", "EU-005"},
    {"ITUZ", "28"},
    {"MODE", "RTTY"},
    {"MY_ANTENNA", "3-el Yagi at 12 m"},
    {"MY_CITY", "Rio de Janeiro"},
    {"MY_CNTY", "MA,Middlesex"},
    {"MY_COUNTRY", "United States of America"},
    {"MY_CQ_ZONE", "28"},
    {"MY_EMAIL", "hans.meyer@example.de"},
    {"MY_GRIDSQUARE", "JO62qm"},
    {"MY_IOTA", "EU-005"},
    {"MY_ITU_ZONE", "28"},
    {"MY_NAME", "Hans-Jürgen Meyer"},
    {"MY_POTA_REF", "K-12345"},
    {"MY_QSL_VIA", "via bureau"},
    {"MY_RIG", "Yaesu FT-991A"},
    {"MY_SOTA_REF", "W7A/MN-012"},
    {"MY_STATE", "NSW"},
    {"MY_WWFF_REF", "DLFF-0123"},
    {"NAME", "Hans-Jürgen Meyer"},
    {"NOTES", "Nice signal, 73 and good DX"},
    {"OPERATOR", "DL1ABC/P"},
    {"POTA_REF", "K-12345"},
    {"PROP_MODE", "SAT"},
    {"QSLMSG", "Tnx for the nice QSO, 73!"},
    {"QSL_VIA", "via bureau"},
    {"QTH", "Rio de Janeiro"},
    {"RST_RCVD", "599"},
    {"RST_SENT", "599"},
    {"SAT_NAME", "QO-100"},
    {"SOTA_REF", "W7A/MN-012"},
    {"SRX_STRING", "599 0123"},
    {"STATE", "NSW"},
    {"STATION_CALLSIGN", "DL1ABC/P"},
    {"STX_STRING", "599 0123"},
    {"SUBMODE", "PSK31"},
    {"WWFF_REF", "DLFF-0123"},
}};
// clang-format on

// Dates as logs write them, times with seconds, QSL flags and routes, serial numbers, powers.
const char* SampleByKind(QStringView field)
{
    if (field.endsWith(u"DATE", Qt::CaseInsensitive))
        return "20240601";
    if (field.startsWith(u"TIME_", Qt::CaseInsensitive))
        return "143000";
    if (field.endsWith(u"_VIA", Qt::CaseInsensitive) || field.endsWith(u"_SENT", Qt::CaseInsensitive) ||
        field.endsWith(u"_RCVD", Qt::CaseInsensitive))
        return "Y";
    if (field.compare(u"SRX", Qt::CaseInsensitive) == 0 || field.compare(u"STX", Qt::CaseInsensitive) == 0 ||
        field.endsWith(u"_PWR", Qt::CaseInsensitive))
        return "1234";
    return "Twelve chars";
}
}  // namespace

QString LongFieldValue(QStringView field)
{
    for (const auto& [name, sample] : kSamples)
        if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(sample);
    return QString::fromLatin1(SampleByKind(field));
}
