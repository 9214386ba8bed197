#include "RecoveryIndex.h"

#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// An index of this program's making lists a few copies in a few kilobytes; anything far larger
// was not written by it and is not read.
constexpr qint64 kMaxIndexBytes = 1024 * 1024;

QString IndexPath(const QString& folder) { return QDir(folder).filePath(QLatin1String(RecoveryIndex::kIndexName)); }

// A copy's name is all that ties an entry to its file: a design file's name in the folder. One
// with a folder in it could reach outside the recovery folder, and the index and its lock are
// the folder's own files; discarding them as copies would remove them.
bool IsCopyName(const QString& copy)
{
    return copy.endsWith(QLatin1String(".mevqsl")) && !copy.startsWith(QLatin1Char('.')) &&
           !copy.contains(QLatin1Char('/')) && !copy.contains(QLatin1Char('\\'));
}

QJsonObject ToJson(const RecoveryEntry& entry)
{
    return QJsonObject{
        {QStringLiteral("copy"), entry.copy},
        {QStringLiteral("design"), entry.design},
        {QStringLiteral("saved"), entry.saved.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("pid"), entry.writer.pid},
        {QStringLiteral("host"), entry.writer.host},
        {QStringLiteral("started"), entry.writer.started},
        {QStringLiteral("originalExists"), entry.original.exists},
        {QStringLiteral("originalSize"), entry.original.size},
        {QStringLiteral("originalModified"), entry.original.modified.toUTC().toString(Qt::ISODateWithMs)},
    };
}

RecoveryEntry FromJson(const QJsonObject& o)
{
    RecoveryEntry entry;
    entry.copy = o.value(QStringLiteral("copy")).toString();
    entry.design = o.value(QStringLiteral("design")).toString();
    entry.saved = QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs);
    entry.writer.pid = o.value(QStringLiteral("pid")).toInteger();
    entry.writer.host = o.value(QStringLiteral("host")).toString();
    entry.writer.started = o.value(QStringLiteral("started")).toString();
    entry.original.exists = o.value(QStringLiteral("originalExists")).toBool();
    entry.original.size = o.value(QStringLiteral("originalSize")).toInteger();
    entry.original.modified =
        QDateTime::fromString(o.value(QStringLiteral("originalModified")).toString(), Qt::ISODateWithMs);
    return entry;
}
}  // namespace

Result<std::vector<RecoveryEntry>> RecoveryIndex::Read(const QString& folder)
{
    const QFileInfo index(IndexPath(folder));
    if (!index.exists() && !index.isSymLink())
        return std::vector<RecoveryEntry>{};
    const Result<QByteArray> bytes = ReadWholeFile(index.filePath(), kMaxIndexBytes);
    if (!bytes.Ok())
        return bytes.Error();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return IoError{IoError::Stage::Content, parse.errorString(), parse.offset};
    if (!document.isObject())
        return IoError{IoError::Stage::Content,
                       QCoreApplication::translate("RecoveryIndex", "no index of recovery copies"), std::nullopt};
    std::vector<RecoveryEntry> entries;
    for (const QJsonValue value : document.object().value(QStringLiteral("copies")).toArray()) {
        RecoveryEntry entry = FromJson(value.toObject());
        if (IsCopyName(entry.copy))
            entries.push_back(std::move(entry));
    }
    return entries;
}

Result<> RecoveryIndex::Write(const QString& folder, const std::vector<RecoveryEntry>& entries)
{
    QJsonArray copies;
    for (const RecoveryEntry& entry : entries)
        copies.append(ToJson(entry));
    return WriteWholeFile(IndexPath(folder), QJsonDocument(QJsonObject{{QStringLiteral("copies"), copies}}).toJson());
}
