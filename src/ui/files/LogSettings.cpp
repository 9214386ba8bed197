#include "LogSettings.h"

#include "platform/AppInfo.h"

#include <QSettings>

#include <algorithm>

namespace {
const QString kPathKey = QStringLiteral("Settings/LastLog");
const QString kContactsKey = QStringLiteral("Settings/LastLogContacts");

QSettings Store() { return QSettings(QString::fromLatin1(AppInfo::kCompany), QString::fromLatin1(AppInfo::kAppName)); }
}  // namespace

namespace LogSettings {

std::optional<LastLog> Last()
{
    const QSettings store = Store();
    const QString path = store.value(kPathKey).toString();
    if (path.isEmpty())
        return std::nullopt;
    // A count edited by hand into nonsense only shows as none.
    return LastLog{path, std::max(0, store.value(kContactsKey).toInt())};
}

void SetLast(const LastLog& log)
{
    QSettings store = Store();
    store.setValue(kPathKey, log.path);
    store.setValue(kContactsKey, log.contacts);
}

}  // namespace LogSettings
