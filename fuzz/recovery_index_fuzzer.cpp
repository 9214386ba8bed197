// The recovery folder's index, as the program reads it at start to offer the copies of programs
// that ended. Whatever was read is written again as the program keeps it; that index must read
// back with every entry, and be written again byte for byte, or a copy could be lost or change
// each time a program rewrites the index.

#include "FuzzTarget.h"
#include "InputFiles.h"
#include "ui/recovery/RecoveryIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
QByteArray Kept(const QString& folder, const std::vector<RecoveryEntry>& entries)
{
    if (const Result<> written = RecoveryIndex::Write(folder, entries); !written.Ok())
        qFatal("cannot write the kept index: %s", qPrintable(written.Error().Describe()));
    QFile file(QDir(folder).filePath(QStringLiteral("index.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the kept index back: %s", qPrintable(file.errorString()));
    return file.readAll();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    if (!QDir().mkpath(InputPath(QStringLiteral("kept"))))
        qFatal("no folder for the kept index");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteInput(QStringLiteral("read/index.json"), data, size);
    const Result<std::vector<RecoveryEntry>> entries = RecoveryIndex::Read(InputPath(QStringLiteral("read")));
    if (!entries.Ok())
        return 0;

    const QString kept = InputPath(QStringLiteral("kept"));
    const QByteArray written = Kept(kept, *entries);
    const Result<std::vector<RecoveryEntry>> again = RecoveryIndex::Read(kept);
    if (!again.Ok() || again->size() != entries->size() || Kept(kept, *again) != written) {
        std::fprintf(stderr, "the kept index reads as another:\n%s\n", written.constData());
        std::abort();
    }
    return 0;
}
