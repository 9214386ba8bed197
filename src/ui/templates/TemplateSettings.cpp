#include "TemplateSettings.h"

#include "platform/AppInfo.h"

#include <QSettings>

namespace {
const QString kShowKey = QStringLiteral("Templates/ShowAtStartup");

QSettings Store() { return QSettings(QString::fromLatin1(AppInfo::kCompany), QString::fromLatin1(AppInfo::kAppName)); }
}  // namespace

namespace TemplateSettings {

bool ShowAtStartup() { return Store().value(kShowKey, true).toBool(); }

void SetShowAtStartup(bool show) { Store().setValue(kShowKey, show); }

bool OfferGalleryAtStart(bool designShown) { return !designShown && ShowAtStartup(); }

StationDetails Station()
{
    QSettings store = Store();
    return ReadStation(store);
}

void SetStation(const StationDetails& station)
{
    QSettings store = Store();
    WriteStation(store, station);
}
}  // namespace TemplateSettings
