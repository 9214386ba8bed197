/*
 * Keeps the last design's path in the user's settings through QSettings; before one is stored,
 * reading gives an empty string, which the canvas takes as nothing to open.
 */
#include "DesignSettings.h"

#include "platform/AppInfo.h"

#include <QSettings>

namespace {
const QString kCompany = QString::fromLatin1(AppInfo::kCompany);
const QString kApplication = QString::fromLatin1(AppInfo::kAppName);
const QString kKey = QStringLiteral("Settings/LASTFILEOPEND");
}  // namespace

namespace DesignSettings {

QString LastFileOpened() { return QSettings(kCompany, kApplication).value(kKey).toString(); }

void SetLastFileOpened(const QString& path) { QSettings(kCompany, kApplication).setValue(kKey, path); }

}  // namespace DesignSettings
