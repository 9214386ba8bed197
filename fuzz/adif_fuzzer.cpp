// An ADIF log as Load QSOs ADIF reads it. The reader works on a file (it jumps over values it
// does not keep), so each input is written to one temporary file first.

#include "FuzzTarget.h"
#include "qso/AdifLoad.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <memory>

namespace {
QTemporaryFile& LogFile()
{
    static QTemporaryFile file;
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    if (!LogFile().open())
        qFatal("no temporary file for the log: %s", qPrintable(LogFile().errorString()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryFile& file = LogFile();
    if (!file.resize(0) || !file.seek(0) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size) || !file.flush())
        qFatal("cannot write the temporary log: %s", qPrintable(file.errorString()));

    Qsos qsos;
    LoadAdifInto(qsos, file.fileName());
    return 0;
}
