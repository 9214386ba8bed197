#include "RecoveryIndex.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kIndexName = QStringLiteral("index.json");
// An index of this program's making lists a few copies in a few kilobytes; anything far larger
// was not written by it and is not read.
constexpr qint64 kMaxIndexBytes = 1024 * 1024;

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

std::vector<RecoveryEntry> RecoveryIndex::Read(const QString& folder)
{
    QFile file(QDir(folder).filePath(kIndexName));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIndexBytes)
        return {};
    std::vector<RecoveryEntry> entries;
    for (const QJsonValue value :
         QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("copies")).toArray()) {
        RecoveryEntry entry = FromJson(value.toObject());
        // A copy's name is all that ties an entry to its file; one without is of no use, and one
        // with a folder in it could reach outside the recovery folder.
        if (!entry.copy.isEmpty() && !entry.copy.startsWith(QLatin1Char('.')) &&
            !entry.copy.contains(QLatin1Char('/')) && !entry.copy.contains(QLatin1Char('\\')))
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<QString> RecoveryIndex::Write(const QString& folder, const std::vector<RecoveryEntry>& entries)
{
    QJsonArray copies;
    for (const RecoveryEntry& entry : entries)
        copies.append(ToJson(entry));
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("copies"), copies}}).toJson();
    QSaveFile file(QDir(folder).filePath(kIndexName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
