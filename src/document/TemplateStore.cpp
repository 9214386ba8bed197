#include "TemplateStore.h"

#include "Design.h"
#include "ElementFactory.h"
#include "ElementRecords.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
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
    for (const QFileInfo& file : dir.entryInfoList({u'*' + suffix}, QDir::Files | QDir::Readable)) {
        const QString name = file.fileName().chopped(suffix.size());
        entries.push_back({name, file.absoluteFilePath(), own});
    }
    QCollator collator;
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

TemplateStore::Saved TemplateStore::SaveOwn(const Design& design, const QString& name) const
{
    if (!QDir().mkpath(m_own))
        return {std::nullopt, tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_own))};
    const QString path = OwnPath(name);
    const QByteArray bytes = design.BytesAtZoomOne();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {std::nullopt, tr("The template %1 could not be written: %2.").arg(SafeName(name), file.errorString())};
    return {TemplateEntry{SafeName(name), QFileInfo(path).absoluteFilePath(), true}, {}};
}

bool TemplateStore::HasOwn(const QString& name) const { return QFileInfo::exists(OwnPath(name)); }

std::optional<QString> TemplateStore::Rename(const TemplateEntry& entry, const QString& newName) const
{
    const QString target = OwnPath(newName);
    if (QFileInfo(target) == QFileInfo(entry.path))
        return std::nullopt;
    if (QFileInfo::exists(target))
        return tr("There is a template named %1 already.").arg(SafeName(newName));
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

QString TemplateStore::SafeName(const QString& name)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : name)
        safe += c.category() == QChar::Other_Control || unsafe.contains(c) ? u'-' : c;
    safe = safe.left(kMaxNameLength);
    while (!safe.isEmpty() && (safe.front().isSpace() || safe.front() == u'.'))
        safe.remove(0, 1);
    while (!safe.isEmpty() && (safe.back().isSpace() || safe.back() == u'.'))
        safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("Template") : safe;
}
