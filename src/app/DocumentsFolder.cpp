#include "DocumentsFolder.h"

#include "platform/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// The help page is built into the library; a static library has to register its resources
// itself before the first use.
static void InitAppResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(done);
}

DocumentsFolder::DocumentsFolder(QString documentsRoot) : m_root(std::move(documentsRoot)) {}

QString DocumentsFolder::UserDocumentsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DocumentsFolder::Path() const
{
    if (m_root.isEmpty())
        return {};
    return QDir(m_root).filePath(QString::fromLatin1(AppInfo::kDocumentsSubFolder));
}

QString DocumentsFolder::HelpPagePath() const
{
    const QString folder = Path();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(AppInfo::kHelpPagePath));
}

bool DocumentsFolder::Ensure() const
{
    const QString folder = Path();
    return !folder.isEmpty() && QDir().mkpath(folder);
}

QByteArray DocumentsFolder::HelpPageContents()
{
    InitAppResources();
    QFile page(QStringLiteral(":/app/help/MevQslPrint.htm"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return page.readAll();
}

bool DocumentsFolder::InstallHelpPage() const
{
    const QString target = HelpPagePath();
    if (target.isEmpty() || QFileInfo::exists(target))
        return false;
    const QByteArray contents = HelpPageContents();
    if (contents.isEmpty() || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    // Written through a temporary file so that a full disk never leaves half a page behind,
    // which the next start would then keep for good.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents);
    return file.commit();
}
