#include "DesignSettings.h"

#include <QSettings>

namespace {
const QString kCompany = QStringLiteral("MevSoft");
const QString kApplication = QStringLiteral("MevQSLPrint");
const QString kKey = QStringLiteral("Settings/LASTFILEOPEND");
}  // namespace

namespace DesignSettings {

QString LastFileOpened() { return QSettings(kCompany, kApplication).value(kKey).toString(); }

void SetLastFileOpened(const QString& path) { QSettings(kCompany, kApplication).setValue(kKey, path); }

}  // namespace DesignSettings
