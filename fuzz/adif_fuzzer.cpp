// An ADIF log as Load QSOs ADIF reads it. The reader works on a file (it jumps over values it
// does not keep), so each input is written to a file first.

#include "FuzzTarget.h"
#include "InputFiles.h"
#include "qso/AdifLoad.h"

#include <QCoreApplication>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Qsos qsos;
    LoadAdifInto(qsos, WriteInput(QStringLiteral("log.adi"), data, size));
    return 0;
}
