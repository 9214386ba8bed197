/*
 * Stores one log as two settings, a path and a contact count, and reads them back as one value
 * that exists only when the path is not empty.
 */
#include "LogSettings.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace {
const QString kPathKey = QStringLiteral("Settings/LastLog");
const QString kContactsKey = QStringLiteral("Settings/LastLogContacts");
}  // namespace

namespace LogSettings {

std::optional<LastLog> Last()
{
    const QSettings store = SettingsFile::Open();
    const QString path = store.value(kPathKey).toString();
    if (path.isEmpty())
        return std::nullopt;
    // A count edited by hand into nonsense only shows as none.
    return LastLog{path, std::max(0, store.value(kContactsKey).toInt())};
}

Result<> SetLast(const LastLog& log)
{
    QSettings store = SettingsFile::Open();
    store.setValue(kPathKey, log.path);
    store.setValue(kContactsKey, log.contacts);
    // One write covers both values, so its result speaks for the pair.
    return SettingsFile::Write(store);
}

}  // namespace LogSettings
