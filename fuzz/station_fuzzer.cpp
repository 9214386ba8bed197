// A station file, the INI file the command line's --station reads. Details read without a fault
// are written into another INI file as My Station keeps them, and must read back the same.

#include "FuzzTarget.h"
#include "InputFiles.h"
#include "qso/StationDetails.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<StationDetails> read = ReadStationFile(WriteInput(QStringLiteral("station.ini"), data, size));
    if (!read.Ok())
        return 0;
    const QString kept = InputPath(QStringLiteral("kept.ini"));
    QFile::remove(kept);
    {
        QSettings settings(kept, QSettings::IniFormat);
        WriteStation(settings, *read);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qFatal("cannot write the kept station file");
    }
    const Result<StationDetails> again = ReadStationFile(kept);
    if (!again.Ok() || *again != *read) {
        std::fprintf(stderr, "the station's details read back as others\n");
        std::abort();
    }
    return 0;
}
