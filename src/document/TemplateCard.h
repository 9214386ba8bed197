#pragma once
// A template opened as a card: a new design without a name, so that saving it asks for one and
// the template's file is never written. When the station has a call sign, every text and text
// art element reading the template's call-sign stand-in "MYCALL" reads the call sign instead, so
// the first card a user sees is already theirs; text art of a call longer than the stand-in is
// drawn smaller, to the width the template gave it.
//
// The gallery draws each template as a card with a contact: the loaded log's first one, or a
// sample contact when no log is loaded, and the station's details, or sample ones while the
// station has none, so that no template is shown with empty lines.

#include "DesignFile.h"
#include "platform/Result.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QImage>
#include <QString>

class Design;

inline constexpr const char* kTemplateCallSign = "MYCALL";

// Reads the template into design as a new, unnamed design with a fresh history (see above). On
// failure nothing changes and the result says why.
Result<DesignFileHeader> LoadTemplate(Design& design, const QString& path, const QString& callSign);

// A contact made up for showing templates.
QSO SampleContact();
// Details made up for showing templates: obviously the user's to replace ("Your Name").
StationDetails SampleStation();

// The side shown (the back of cards whose fronts came printed) as printed with the contact and the
// station's details, at dpi dots per inch.
QImage TemplatePicture(const Design& design, const QSO& contact, const StationDetails& station, int dpi);
