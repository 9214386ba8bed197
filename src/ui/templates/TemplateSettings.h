#pragma once
// The settings of templates and the station: whether the gallery opens when the program starts
// with no design, the language the gallery opens templates in, and the station's own details
// (group "Station", see StationDetails).

#include "platform/Result.h"
#include "qso/StationDetails.h"

#include <QString>

namespace TemplateSettings {
// On until the user turns it off in the gallery.
bool ShowAtStartup();
Result<> SetShowAtStartup(bool show);
// The gallery opens at the start when the setting is on and the start showed no design (none
// was named, none was open last time, or it could not be read).
bool OfferGalleryAtStart(bool designShown);

// The code of the card language last chosen in the gallery (platform/Languages); English until
// the user chooses another. A user who makes cards in their own language wants that every time,
// while cards that go abroad stay English unless someone asks.
QString CardLanguage();
Result<> SetCardLanguage(const QString& code);

StationDetails Station();
Result<> SetStation(const StationDetails& station);
}  // namespace TemplateSettings
