#include "TemplateSettings.h"

#include "platform/SettingsFile.h"

namespace {
const QString kShowKey = QStringLiteral("Templates/ShowAtStartup");
}  // namespace

namespace TemplateSettings {

bool ShowAtStartup() { return SettingsFile::Open().value(kShowKey, true).toBool(); }

Result<> SetShowAtStartup(bool show)
{
    QSettings store = SettingsFile::Open();
    store.setValue(kShowKey, show);
    return SettingsFile::Write(store);
}

bool OfferGalleryAtStart(bool designShown) { return !designShown && ShowAtStartup(); }

StationDetails Station()
{
    QSettings store = SettingsFile::Open();
    return ReadStation(store);
}

Result<> SetStation(const StationDetails& station)
{
    QSettings store = SettingsFile::Open();
    WriteStation(store, station);
    return SettingsFile::Write(store);
}
}  // namespace TemplateSettings
