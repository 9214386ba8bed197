/*
 * Reads and writes single values through SettingsFile, opening a new QSettings for each call and
 * keeping no state in between. A read names a group and a key, and a missing key comes back as an
 * empty value or a default. A write sets one key and hands the Result of SettingsFile::Write to
 * the caller. The support addresses take one more step: the stored text is checked, and text that
 * fails gives way to the built-in default.
 */
#include "AppSettings.h"

#include "platform/SettingsFile.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// QSettings can be neither copied nor moved, so this works only because the returned object is
// built straight in the caller's variable.
QSettings Store() { return SettingsFile::Open(); }

const QString kWorkspace = QStringLiteral("Workspace");
const QString kSupport = QStringLiteral("Support");

QString Read(const QString& group, const QString& key)
{
    // A missing key gives an empty string, so callers can't tell it from a key that was stored
    // empty.
    QSettings settings = Store();
    settings.beginGroup(group);
    return settings.value(key).toString();
}

// Only web pages are handed to the desktop: a setting must not be able to make the Web
// Location button start a local program or open a file.
QString WebAddressOr(const QString& value, const QString& fallback)
{
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    // QUrl lowers the case of the scheme, so one written in capitals still passes. Text without a
    // scheme parses as a relative path with no host and gets the fallback.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return fallback;
    return value.trimmed();
}

}  // namespace

int AppSettings::ReadApplicationLook() const
{
    QSettings settings = Store();
    settings.beginGroup(kWorkspace);
    bool ok = false;
    // ok ends up false for a missing key as well as for text that is no number; both give
    // kDefaultLook, 220.
    const int look = settings.value(QStringLiteral("ApplicationLook")).toInt(&ok);
    return ok ? look : kDefaultLook;
}

Result<> AppSettings::WriteApplicationLook(int look)
{
    QSettings settings = Store();
    settings.beginGroup(kWorkspace);
    settings.setValue(QStringLiteral("ApplicationLook"), look);
    return SettingsFile::Write(settings);
}

QString AppSettings::Language() const { return Read(kWorkspace, QStringLiteral("Language")); }

Result<> AppSettings::WriteLanguage(const QString& code)
{
    QSettings settings = Store();
    settings.beginGroup(kWorkspace);
    settings.setValue(QStringLiteral("Language"), code);
    return SettingsFile::Write(settings);
}

QByteArray AppSettings::WindowGeometry() const
{
    QSettings settings = Store();
    settings.beginGroup(kWorkspace);
    return settings.value(QStringLiteral("WindowGeometry")).toByteArray();
}

Result<> AppSettings::WriteWindowGeometry(const QByteArray& geometry)
{
    QSettings settings = Store();
    settings.beginGroup(kWorkspace);
    settings.setValue(QStringLiteral("WindowGeometry"), geometry);
    return SettingsFile::Write(settings);
}

QString AppSettings::WebLocation() const
{
    return WebAddressOr(Read(kSupport, QStringLiteral("WebLocation")), DefaultWebLocation());
}

QString AppSettings::SupportGroup() const
{
    return WebAddressOr(Read(kSupport, QStringLiteral("SupportGroup")), DefaultSupportGroup());
}

QString AppSettings::SupportMailbox() const
{
    // One plain address: anything that could add header fields or a second recipient to
    // the mail link ('?', '&', ',', blanks) makes the setting unusable.
    static const QRegularExpression mailbox(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    // Trimming also takes off a trailing line break, which the pattern's end anchor alone would
    // let through.
    const QString value = Read(kSupport, QStringLiteral("SupportMailbox")).trimmed();
    return mailbox.match(value).hasMatch() ? value : DefaultSupportMailbox();
}

QString AppSettings::DefaultWebLocation() { return QStringLiteral("https://www.mevsoft.com/mevqslprint/"); }
QString AppSettings::DefaultSupportGroup() { return QStringLiteral("https://groups.io/g/mevqslprint"); }
QString AppSettings::DefaultSupportMailbox() { return QStringLiteral("support@mevsoft.com"); }
