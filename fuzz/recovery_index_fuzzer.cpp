// The recovery folder's index, as the program reads it at start to offer the copies of programs
// that ended. Whatever was read is written again as the program keeps it; that index must read
// back with every entry, and be written again byte for byte, or a copy could be lost or change
// each time a program rewrites the index.

#include "FuzzTarget.h"
#include "ui/recovery/RecoveryIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Put(const QString& folder, const char* bytes, qint64 size)
{
    QFile file(QDir(folder).filePath(QStringLiteral("index.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes, size) != size || !file.flush())
        qFatal("cannot write the index: %s", qPrintable(file.errorString()));
}

QByteArray Kept(const QString& folder, const std::vector<RecoveryEntry>& entries)
{
    if (const std::optional<QString> error = RecoveryIndex::Write(folder, entries))
        qFatal("cannot write the kept index: %s", qPrintable(*error));
    QFile file(QDir(folder).filePath(QStringLiteral("index.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the kept index back: %s", qPrintable(file.errorString()));
    return file.readAll();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    if (!Folder().isValid() || !QDir(Folder().path()).mkpath(QStringLiteral("read")) ||
        !QDir(Folder().path()).mkpath(QStringLiteral("kept")))
        qFatal("no temporary folders for the index: %s", qPrintable(Folder().errorString()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString read = Folder().filePath(QStringLiteral("read"));
    Put(read, reinterpret_cast<const char*>(data), qint64(size));
    const std::vector<RecoveryEntry> entries = RecoveryIndex::Read(read);

    const QString kept = Folder().filePath(QStringLiteral("kept"));
    const QByteArray written = Kept(kept, entries);
    const std::vector<RecoveryEntry> again = RecoveryIndex::Read(kept);
    if (again.size() != entries.size() || Kept(kept, again) != written) {
        std::fprintf(stderr, "the kept index reads as another:\n%s\n", written.constData());
        std::abort();
    }
    return 0;
}
