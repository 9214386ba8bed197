#pragma once
// The settings of templates and the station: whether the gallery opens when the program starts
// with no design, and the station's own details (group "Station", see StationDetails).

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

StationDetails Station();
Result<> SetStation(const StationDetails& station);
}  // namespace TemplateSettings
