/*
 * Opens the program's settings, forces changes out with a checked write, and words a failure for
 * the user.
 */
#include "SettingsFile.h"

#include "AppInfo.h"

#include <QCoreApplication>
#include <QDir>

QSettings SettingsFile::Open()
{
    return QSettings(QString::fromLatin1(AppInfo::kCompany), QString::fromLatin1(AppInfo::kAppName));
}

Result<> SettingsFile::Write(QSettings& settings)
{
    // The sync comes first: a value just set may still be only in memory, where status() knows of
    // no write error.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    return IoError{IoError::Stage::Write,
                   QCoreApplication::translate("SettingsFile", "the settings file %1 cannot be written")
                       .arg(QDir::toNativeSeparators(settings.fileName())),
                   std::nullopt};
}

QString SettingsFile::Failure(const IoError& error)
{
    return QCoreApplication::translate("SettingsFile", "Your settings could not be kept: %1.").arg(error.Describe());
}
