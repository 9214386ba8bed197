/*
 * Reads and writes the template and station settings through the program's settings file. Nothing
 * is cached: each read opens the store afresh, and each setter opens it, changes it and returns
 * the result of SettingsFile::Write, so a failure reaches the caller.
 */
#include "TemplateSettings.h"

#include "platform/Languages.h"
#include "platform/SettingsFile.h"

namespace {
const QString kShowKey = QStringLiteral("Templates/ShowAtStartup");
const QString kCardLanguageKey = QStringLiteral("Templates/CardLanguage");
}  // namespace

namespace TemplateSettings {

bool ShowAtStartup() { return SettingsFile::Open().value(kShowKey, true).toBool(); }

Result<> SetShowAtStartup(bool show)
{
    QSettings store = SettingsFile::Open();
    store.setValue(kShowKey, show);
    return SettingsFile::Write(store);
}

// With a design shown, the && stops before the settings are read.
bool OfferGalleryAtStart(bool designShown) { return !designShown && ShowAtStartup(); }

QString CardLanguage()
{
    const QString code = SettingsFile::Open().value(kCardLanguageKey).toString();
    // A code written by a later version or by hand is no language the program has.
    const Language& language = Languages::Find(code);
    // The code comes from the language table, not from the stored text; the system entry gives
    // "en".
    return language.IsSystem() ? QStringLiteral("en") : QString::fromLatin1(language.code);
}

Result<> SetCardLanguage(const QString& code)
{
    QSettings store = SettingsFile::Open();
    // Stored as given; CardLanguage() checks it on reading.
    store.setValue(kCardLanguageKey, code);
    return SettingsFile::Write(store);
}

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
