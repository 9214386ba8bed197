/*
 * Keeps two values in the program's settings, the path opened last and a list of recent paths.
 * Every call opens the store anew, so nothing is cached here; a change reads the list, edits the
 * copy and writes it back, and the caller gets the outcome of that write.
 */
#include "DesignSettings.h"

#include "platform/SettingsFile.h"

namespace {
const QString kLastKey = QStringLiteral("Settings/LASTFILEOPEND");
const QString kRecentKey = QStringLiteral("Settings/RecentDesigns");

Result<> Set(const QString& key, const QVariant& value)
{
    QSettings store = SettingsFile::Open();
    store.setValue(key, value);
    return SettingsFile::Write(store);
}
}  // namespace

namespace DesignSettings {

QString LastFileOpened() { return SettingsFile::Open().value(kLastKey).toString(); }

Result<> SetLastFileOpened(const QString& path) { return Set(kLastKey, path); }

QStringList RecentDesigns() { return SettingsFile::Open().value(kRecentKey).toStringList().mid(0, kRecentDesigns); }

Result<> AddRecentDesign(const QString& path)
{
    QStringList recent = RecentDesigns();
    // A path already listed moves to the front instead of standing there twice.
    recent.removeAll(path);
    recent.prepend(path);
    return Set(kRecentKey, recent.mid(0, kRecentDesigns));
}

Result<> RemoveRecentDesign(const QString& path)
{
    QStringList recent = RecentDesigns();
    recent.removeAll(path);
    return Set(kRecentKey, recent);
}

}  // namespace DesignSettings
