/*
 * Turns a template file into an unnamed design and draws templates with made-up or real data.
 * LoadTemplate loads straight into the design when the card words are English; for other languages
 * it reads into a scratch design, translates copies of the elements and loads those as file bytes.
 * SampleContact and ShownStation supply data for the pictures, and TemplatePicture binds a contact
 * and a station to the side shown.
 */
#include "TemplateCard.h"

#include "Design.h"
#include "ElementFactory.h"
#include "ElementRecords.h"
#include "RenderCard.h"
#include "model/ControlRect.h"
#include "qso/FieldText.h"

#include <memory>
#include <utility>

Result<DesignFileHeader> LoadTemplate(Design& design, const QString& path, const CardWords& words)
{
    // The gallery reads every template each time it opens: no file larger than a design can be,
    // and nothing that is no regular file.
    const Result<QByteArray> bytes = ReadWholeFile(path, Design::kMaxFileBytes);
    if (!bytes.Ok())
        return bytes.Error();
    if (words.IsEnglish()) {
        Result<DesignFileHeader> header = design.LoadBytes(*bytes);
        if (header.Ok())
            design.SetFileName(QString());
        return header;
    }
    // Reading into a second design keeps the caller's one untouched when the file is bad, and
    // leaves the elements read unchanged, since only their copies are translated.
    Design read;
    Result<DesignFileHeader> header = read.LoadBytes(*bytes);
    if (!header.Ok())
        return header;
    // Read designs are at zoom 1, so copies need no scaling.
    const auto copy = [&](const DesignSide& side) {
        DesignSide copies;
        copies.guide = side.guide;
        for (const CControlRect* element : side.elements.Elements()) {
            std::unique_ptr<CControlRect> copy = CopyOfElement(*element, read.Factory());
            words.Translate(*copy);
            copies.elements.Add(std::move(copy));
        }
        return copies;
    };
    const DesignSide front = copy(read.GetSide(Side::Front));
    const std::optional<DesignSide> back =
        read.HasBack() ? std::optional(copy(read.GetSide(Side::Back))) : std::nullopt;
    // Written out as a file at zoom 1 and loaded again, the translated copies reach the design by
    // the same LoadBytes as in English. A template without a back passes a null pointer here.
    Result<DesignFileHeader> copied = design.LoadBytes(DesignFileBytes(front, back ? &*back : nullptr, 1, read.Face()));
    if (!copied.Ok())
        return copied;
    design.SetFileName(QString());
    // What the template's own file left out, if anything.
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
    // The same contact in ADIF form, to be kept in step with the members above: 15Mar2026 is
    // 20260315 here and 14:30 is 1430. Band, name and town are set only here.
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
    // Walks the details by member pointer: a station with only its call filled in keeps that call
    // and gets the sample's name, town and the rest.
    for (const StationDetails::Item& item : StationDetails::Items())
        if (!(own.*item.value).isEmpty())
            shown.*item.value = own.*item.value;
    return shown;
}

QImage TemplatePicture(const Design& design, const QSO& contact, const StationDetails& station, int dpi)
{
    const QSO* const contacts[] = {&contact};
    RenderOptions options = PrintedCard(contacts, &station);
    options.side = design.ShownSide();
    return RenderCardImage(design, dpi, options);
}
