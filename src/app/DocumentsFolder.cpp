/*
 * Derives every path from the one root and touches the disk only in the two methods that create
 * something. An empty root gives empty paths, which those methods test for before they make
 * anything.
 */
#include "DocumentsFolder.h"

#include "platform/AppInfo.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The help page is built into the library; a static library has to register its resources
// itself before the first use.
static void InitAppResources()
{
    // The initialiser of a local static runs once, so later calls do not register again.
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
    // QDir takes an empty path as the current directory, so joining to it would give a folder
    // there.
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

Result<> DocumentsFolder::InstallHelpPage() const
{
    const QString target = HelpPagePath();
    const QFileInfo there(target);
    // exists() follows links and is false for one whose target is gone; the link test leaves that
    // one alone too.
    if (target.isEmpty() || there.exists() || there.isSymLink())
        return {};
    // Makes the page's own folder with its missing parents, so Ensure need not have run.
    if (!QDir().mkpath(there.absolutePath()))
        return IoError{IoError::Stage::Open,
                       QCoreApplication::translate("DocumentsFolder", "the folder cannot be made"), std::nullopt};
    return WriteWholeFile(target, HelpPageContents());
}
