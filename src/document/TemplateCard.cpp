#include "TemplateCard.h"

#include "Design.h"
#include "ElementFactory.h"
#include "ElementRecords.h"
#include "RenderCard.h"
#include "model/ControlRect.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Below this a call sign in text art is no longer the card's headline; a longer one runs on.
constexpr std::int64_t kMinCallPixels = 16;

// Text art spans its text, so a call sign longer than "MYCALL" (a portable call, a prefix of
// another country) would run into what the template put beside it: it is drawn smaller until it
// fits the width the template gave, and stays in the middle of the room's height.
void PutCallSign(CControlRect& element, const QString& call)
{
    const Rect room = element.m_rect;
    element._Properties.Text = call;
    element.Layout();
    if (element._nType != enumOutlinedText || element.m_rect.Width() <= room.Width())
        return;
    LogFont& font = element._Properties.lf;
    // The outline and the shadow keep their widths, so one step may not be enough.
    for (int step = 0; step < 4 && element.m_rect.Width() > room.Width(); ++step) {
        const std::int64_t height =
            std::llabs(std::int64_t(font.lfHeight)) * room.Width() / std::max(1, element.m_rect.Width());
        if (height < kMinCallPixels)
            break;
        font.lfHeight = int(font.lfHeight < 0 ? -height : height);
        element.m_rect = room;
        element.Layout();
    }
    const int spare = room.Height() - element.m_rect.Height();
    if (spare > 0)
        element.m_rect = {element.m_rect.left, element.m_rect.top + spare / 2, element.m_rect.right,
                          element.m_rect.bottom + spare / 2};
}
}  // namespace

Result<DesignFileHeader> LoadTemplate(Design& design, const QString& path, const QString& callSign)
{
    // The gallery reads every template each time it opens; Load reads no file larger than a
    // design can be, and nothing that is no regular file.
    Design read;
    Result<DesignFileHeader> header = read.Load(path);
    if (!header.Ok())
        return header;
    const QString call = callSign.trimmed();
    // Read designs are at zoom 1, so copies need no scaling.
    const auto copy = [&](const DesignSide& side) {
        DesignSide copies;
        copies.guide = side.guide;
        for (const CControlRect* element : side.elements.Elements()) {
            std::unique_ptr<CControlRect> copy = CopyOfElement(*element, read.Factory());
            const bool text = copy->_nType == enmText || copy->_nType == enumOutlinedText;
            if (!call.isEmpty() && text && copy->_Properties.Text == QLatin1String(kTemplateCallSign))
                PutCallSign(*copy, call);
            copies.elements.Add(std::move(copy));
        }
        return copies;
    };
    const DesignSide front = copy(read.GetSide(Side::Front));
    const std::optional<DesignSide> back =
        read.HasBack() ? std::optional(copy(read.GetSide(Side::Back))) : std::nullopt;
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
    options.side = design.ShownSide();
    options.printing = true;
    options.bindContact = true;
    options.contact = &contact;
    options.station = &station;
    return RenderCardImage(design, dpi, options);
}
