// A station file, the INI file the command line's --station reads. Details read without a fault
// are written into another INI file as My Station keeps them, and must read back the same.

#include "FuzzTarget.h"
#include "qso/StationDetails.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    if (!Folder().isValid())
        qFatal("no temporary folder for the station files: %s", qPrintable(Folder().errorString()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = Folder().filePath(QStringLiteral("station.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size) || !file.flush())
        qFatal("cannot write the station file: %s", qPrintable(file.errorString()));
    file.close();

    QString error;
    const std::optional<StationDetails> read = ReadStationFile(path, &error);
    if (!read)
        return 0;
    const QString kept = Folder().filePath(QStringLiteral("kept.ini"));
    QFile::remove(kept);
    {
        QSettings settings(kept, QSettings::IniFormat);
        WriteStation(settings, *read);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qFatal("cannot write the kept station file");
    }
    const std::optional<StationDetails> again = ReadStationFile(kept, &error);
    if (!again || *again != *read) {
        std::fprintf(stderr, "the station's details read back as others\n");
        std::abort();
    }
    return 0;
}
