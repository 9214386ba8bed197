/*
 * Keeps the last design and the recent list in the program's QSettings, opening the store anew for
 * each access and caching nothing.
 */
#include "DesignSettings.h"

#include "platform/AppInfo.h"

#include <QSettings>

namespace {
const QString kCompany = QString::fromLatin1(AppInfo::kCompany);
const QString kApplication = QString::fromLatin1(AppInfo::kAppName);
// Stored settings are found by this exact spelling; changing it would lose them.
const QString kLastKey = QStringLiteral("Settings/LASTFILEOPEND");
const QString kRecentKey = QStringLiteral("Settings/RecentDesigns");

QSettings Store() { return QSettings(kCompany, kApplication); }
}  // namespace

namespace DesignSettings {

QString LastFileOpened() { return Store().value(kLastKey).toString(); }

void SetLastFileOpened(const QString& path) { Store().setValue(kLastKey, path); }

QStringList RecentDesigns() { return Store().value(kRecentKey).toStringList().mid(0, kRecentDesigns); }

void AddRecentDesign(const QString& path)
{
    QStringList recent = RecentDesigns();
    // Removing first keeps each path once: adding C to A, B, C gives C, A, B.
    recent.removeAll(path);
    recent.prepend(path);
    Store().setValue(kRecentKey, recent.mid(0, kRecentDesigns));
}

void RemoveRecentDesign(const QString& path)
{
    QStringList recent = RecentDesigns();
    recent.removeAll(path);
    Store().setValue(kRecentKey, recent);
}

}  // namespace DesignSettings
