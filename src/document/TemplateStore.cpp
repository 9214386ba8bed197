/*
 * Lists, saves, renames and deletes template files in two folders: a shipped one that is only read
 * and the user's own. A name to save under or rename to passes NameProblem, which refuses
 * line-breaking characters, and then SafeName, which makes it a file name; OwnPath does the latter
 * for saving, looking up and renaming alike. Entries carry their path and an own flag, and Rename
 * and Remove act on a file only when that flag is set. No list is kept: each listing reads the
 * folder anew.
 */
#include "TemplateStore.h"

#include "Design.h"
#include "platform/WholeFileWriter.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {
// Counted in UTF-16 units of the QString, without the suffix.
constexpr int kMaxNameLength = 100;
}

TemplateStore::TemplateStore(QString shippedFolder, QString ownFolder)
    : m_shipped(std::move(shippedFolder)), m_own(std::move(ownFolder))
{
}

TemplateStore TemplateStore::Standard()
{
    return {ShippedFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/templates")};
}

QString TemplateStore::ShippedFolder()
{
    // MEV_TEMPLATES_FROM_BIN is the data folder's place relative to the installed programs.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(MEV_TEMPLATES_FROM_BIN));
    // Without an installed folder the templates come from the Qt resources compiled into the
    // program.
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(":/templates");
}

std::vector<TemplateEntry> TemplateStore::Shipped() const { return List(m_shipped, false); }

std::vector<TemplateEntry> TemplateStore::Own() const { return List(m_own, true); }

std::vector<TemplateEntry> TemplateStore::List(const QString& folder, bool own)
{
    std::vector<TemplateEntry> entries;
    const QDir dir(folder);
    const QString suffix = QString::fromLatin1(kSuffix);
    // Pipes, devices and links to them too: the reader refuses them, and the gallery names them,
    // so that a file the user put there is never left out without a word.
    for (const QFileInfo& file : dir.entryInfoList({u'*' + suffix}, QDir::Files | QDir::System | QDir::Readable)) {
        const QString name = file.fileName().chopped(suffix.size());
        entries.push_back({name, file.absoluteFilePath(), own});
    }
    QCollator collator;
    // Numbers compare by value: "Card 2" comes before "Card 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::sort(entries, [&collator](const TemplateEntry& a, const TemplateEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return entries;
}

QString TemplateStore::OwnPath(const QString& name) const
{
    return QDir(m_own).filePath(SafeName(name) + QString::fromLatin1(kSuffix));
}

Result<TemplateEntry> TemplateStore::SaveOwn(const Design& design, const QString& name) const
{
    // Checked before the folder is made, so a refused name leaves nothing on the disk.
    if (const std::optional<QString> problem = NameProblem(name))
        return IoError{IoError::Stage::Content, *problem, std::nullopt};
    if (!QDir().mkpath(m_own))
        return IoError{IoError::Stage::Open, tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(m_own)),
                       std::nullopt};
    const QString path = OwnPath(name);
    if (Result<> written = WriteWholeFile(path, design.BytesAtZoomOne()); !written.Ok())
        return written.Error();
    // The safe name, not the typed one, so that the entry equals what List later reads from the
    // file name.
    return TemplateEntry{SafeName(name), QFileInfo(path).absoluteFilePath(), true};
}

QString TemplateStore::SaveFailure(const QString& name, const IoError& error)
{
    return tr("The template %1 could not be written: %2.").arg(SafeName(name), error.Describe());
}

// Names that become the same file count as the same: "A/B" finds a template saved as "A-B".
bool TemplateStore::HasOwn(const QString& name) const { return QFileInfo::exists(OwnPath(name)); }

std::optional<QString> TemplateStore::Rename(const TemplateEntry& entry, const QString& newName) const
{
    if (std::optional<QString> problem = NameProblem(newName))
        return problem;
    const QString target = OwnPath(newName);
    // This comes before the test for an existing file: a template given the name it has already
    // would otherwise be refused as a duplicate of itself.
    if (QFileInfo(target) == QFileInfo(entry.path))
        return std::nullopt;
    if (QFileInfo::exists(target))
        return tr("There is a template named %1 already.").arg(SafeName(newName));
    // `own` is tested first, so the file of a shipped template is not touched.
    if (!entry.own || !QFile::rename(entry.path, target))
        return tr("The template %1 could not be renamed.").arg(entry.name);
    return std::nullopt;
}

std::optional<QString> TemplateStore::Remove(const TemplateEntry& entry) const
{
    if (!entry.own || !QFile::remove(entry.path))
        return tr("The template %1 could not be deleted.").arg(entry.name);
    return std::nullopt;
}

std::optional<QString> TemplateStore::NameProblem(const QString& name)
{
    const bool breaksLines = std::ranges::any_of(name, [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
    if (!breaksLines)
        return std::nullopt;
    return tr("A template's name cannot hold tabs, line breaks or other control characters.");
}

QString TemplateStore::SafeName(const QString& name)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : name)
        safe += c.category() == QChar::Other_Control || unsafe.contains(c) ? u'-' : c;
    // Cut before trimming, since the cut can leave a space or dot at the end. " ../My:Card. " is "
    // ..-My-Card. " by now and ends as "-My-Card"; "..." keeps nothing and becomes "Template".
    safe = safe.left(kMaxNameLength);
    while (!safe.isEmpty() && (safe.front().isSpace() || safe.front() == u'.'))
        safe.remove(0, 1);
    while (!safe.isEmpty() && (safe.back().isSpace() || safe.back() == u'.'))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("Template") : safe;
}
