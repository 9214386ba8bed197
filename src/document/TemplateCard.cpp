#include "TemplateCard.h"

#include "Design.h"
#include "RenderCard.h"
#include "qso/FieldText.h"

#include <memory>
#include <utility>

Result<DesignFileHeader> LoadTemplate(Design& design, const QString& path)
{
    // The gallery reads every template each time it opens: no file larger than a design can be,
    // and nothing that is no regular file.
    const Result<QByteArray> bytes = ReadWholeFile(path, Design::kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    Result<DesignFileHeader> header = design.LoadBytes(*bytes);
    if (header.Ok())
        design.SetFileName(QString());
    return header;
}

QSO SampleContact()
{
    QSO contact;
    contact.Call = QStringLiteral("W1AW");
    contact.Date = QStringLiteral("15Mar2026");
    contact.Time = QStringLiteral("14:30");
    contact.Freq = QStringLiteral("14.205");
    contact.Mode = QStringLiteral("SSB");
    contact.RstSent = QStringLiteral("59");
    // The record too, for log fields and the fields of texts.
    constexpr std::pair<const char*, const char*> kFields[] = {
        {"CALL", "W1AW"}, {"QSO_DATE", "20260315"}, {"TIME_ON", "1430"}, {"FREQ", "14.205"},  {"BAND", "20m"},
        {"MODE", "SSB"},  {"RST_SENT", "59"},       {"NAME", "Hiram"},   {"QTH", "Newington"}};
    const auto names = std::make_shared<AdifFieldNames>();
    AdifRecordBuilder record(names);
    for (const auto& [name, value] : kFields)
        record.Set(names->Add(name), value);
    contact.Fields = record.Take();
    return contact;
}

StationDetails SampleStation()
{
    StationDetails station;
    station.call = QString::fromLatin1(FieldText::kCallStandIn);
    station.name = QStringLiteral("Your Name");
    station.city = QStringLiteral("Your Town");
    station.grid = QStringLiteral("AA00aa");
    station.cqZone = QStringLiteral("14");
    station.ituZone = QStringLiteral("28");
    station.country = QStringLiteral("Your Country");
    station.qslRoute = QStringLiteral("via Bureau");
    station.email = QStringLiteral("you@example.org");
    return station;
}

StationDetails ShownStation(const StationDetails& own)
{
    StationDetails shown = SampleStation();
    for (const StationDetails::Item& item : StationDetails::Items())
        if (!(own.*item.value).isEmpty())
            shown.*item.value = own.*item.value;
    return shown;
}

QImage TemplatePicture(const Design& design, const QSO& contact, const StationDetails& station, int dpi)
{
    const QSO* const contacts[] = {&contact};
    return RenderCardImage(design, dpi, PrintedCard(contacts, &station));
}
