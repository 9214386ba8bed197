/*
 * Finds the folder for recovery copies and keeps the time between them as whole seconds in the
 * settings file. Interval brings what it reads into the range from 0 to a day, so callers can use
 * the result as it is; SetInterval stores its argument without that check.
 */
#include "RecoverySettings.h"

#include "platform/AppInfo.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace {
const QString kIntervalKey = QStringLiteral("Recovery/IntervalSeconds");
constexpr int kDefaultSeconds = 30;

QString StateRoot()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // An unset or relative value fails this test and falls through to ~/.local/state.
    if (QString set = qEnvironmentVariable("XDG_STATE_HOME"); QDir::isAbsolutePath(set))
        return set;
    return QDir::homePath() + QStringLiteral("/.local/state");
#else
    return {};
#endif
}
}  // namespace

QString RecoverySettings::Folder()
{
    const QString root = StateRoot();
    if (root.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Recovery");
    return root + QLatin1Char('/') + QString::fromLatin1(AppInfo::kAppName) + QStringLiteral("/Recovery");
}

std::chrono::milliseconds RecoverySettings::Interval()
{
    // A setting edited by hand may hold anything: what is no number keeps the copies on.
    bool ok = false;
    // With the clamp below, -5 gives 0 (no copies), 100000 gives 86400, and a word gives 30.
    const int seconds = SettingsFile::Open().value(kIntervalKey, kDefaultSeconds).toInt(&ok);
    return std::chrono::seconds(ok ? std::clamp(seconds, 0, kMaxIntervalSeconds) : kDefaultSeconds);
}

Result<> RecoverySettings::SetInterval(std::chrono::milliseconds interval)
{
    QSettings store = SettingsFile::Open();
    // The cast drops fractions: 1500 ms is kept as 1, and 900 ms as 0, which turns copies off.
    store.setValue(kIntervalKey, int(std::chrono::duration_cast<std::chrono::seconds>(interval).count()));
    return SettingsFile::Write(store);
}
