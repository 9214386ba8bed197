#include "TemplateCard.h"

#include "Design.h"
#include "ElementFactory.h"
#include "ElementRecords.h"
#include "RenderCard.h"
#include "model/ControlRect.h"

ReadResult<DesignFileHeader> LoadTemplate(Design& design, const QString& path, const QString& callSign)
{
    Design read;
    ReadResult<DesignFileHeader> header = read.Load(path);
    if (!header.Ok())
        return header;
    const QString call = callSign.trimmed();
    std::vector<std::unique_ptr<CControlRect>> copies;
    std::vector<const CControlRect*> elements;
    for (const CControlRect* element : read.Elements().Elements()) {
        std::unique_ptr<CControlRect> copy = CopyOfElement(*element, read.Factory());
        const bool text = copy->_nType == enmText || copy->_nType == enumOutlinedText;
        if (!call.isEmpty() && text && copy->_Properties.Text == QLatin1String(kTemplateCallSign)) {
            copy->_Properties.Text = call;
            copy->Layout();
        }
        elements.push_back(copy.get());
        copies.push_back(std::move(copy));
    }
    header = design.LoadBytes(ElementsAsRecords(elements, read.Zoom(), read.Factory()));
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
    return contact;
}

StationDetails SampleStation()
{
    StationDetails station;
    station.call = QString::fromLatin1(kTemplateCallSign);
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

QImage TemplatePicture(const Design& design, const QSO& contact, const StationDetails& station, int dpi)
{
    RenderOptions options;
    options.printing = true;
    options.bindContact = true;
    options.contact = &contact;
    options.station = &station;
    return RenderCardImage(design, dpi, options);
}
