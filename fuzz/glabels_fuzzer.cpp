// A gLabels template file as the label database reads it: every product into a stock, its
// equivalents followed, what is broken left out with its reason.

#include "FuzzTarget.h"
#include "print/LabelTemplates.h"

#include <QByteArray>
#include <QCoreApplication>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader's own cap: the database reads no larger file.
    if (size > std::size_t(LabelTemplates::kMaxFileBytes))
        return 0;
    const LabelCatalog catalog =
        LabelTemplates::Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("fuzz"));
    for (const CardStock& stock : catalog.stocks)
        if (stock.CellsPerPage() > CardStock::kMaxCells || stock.CellsPerPage() < 1)
            __builtin_trap();
    return 0;
}
