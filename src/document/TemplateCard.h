#pragma once
// A template opened as a card: a new design without a name, so that saving it asks for one and
// the template's file is never written. A template writes the station's call as a field
// ("{MY_CALL}", a STATION_CALLSIGN log field, or in templates of old the stand-in "MYCALL"), which
// every card drawn with a contact shows as the log's or My Station's call, whenever My Station
// was filled in (see FieldText.h).
// Opened in a card language other than English, the template's fixed words are that language's
// (CardWords); in English the design is the template's own, byte for byte.
//
// The gallery draws each template as a card with a contact: the loaded log's first one, or a
// sample contact when no log is loaded, and the station's details, sample ones where the station
// has none, so that no template is shown with empty lines.

#include "CardWords.h"
#include "DesignFile.h"
#include "platform/Result.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QImage>
#include <QString>

class Design;

// Reads the template into design as a new, unnamed design with a fresh history (see above). On
// failure nothing changes and the result says why.
Result<DesignFileHeader> LoadTemplate(Design& design, const QString& path, const CardWords& words = {});

// A contact made up for showing templates.
QSO SampleContact();
// Details made up for showing templates: obviously the user's to replace ("Your Name").
StationDetails SampleStation();
// The station's own details, with the sample's where it has none.
StationDetails ShownStation(const StationDetails& own);

// The side shown (the back of cards whose fronts came printed) as printed with the contact and the
// station's details, at dpi dots per inch.
QImage TemplatePicture(const Design& design, const QSO& contact, const StationDetails& station, int dpi);
