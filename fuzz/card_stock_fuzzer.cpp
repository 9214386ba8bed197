// The user's file of card stocks, read as the print run and the stock editor read it. A file read
// without a fault is written back as the editor saves it, and that must read again and write the
// same text: otherwise a stock the user typed by hand would be lost at the editor's next save.
// Each stock read is then laid out on its paper, fitted and not, as a print run places its cards.

#include "FuzzTarget.h"
#include "print/CardLayout.h"
#include "print/CardStockFile.h"

#include <QByteArray>
#include <QRectF>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char* what, const QByteArray& text)
{
    std::fprintf(stderr, "%s:\n%s\n", what, text.constData());
    std::abort();
}

void LayOut(const CardStock& stock)
{
    // A printer with a border of 5 mm all round, and one that prints to the paper's edges.
    const QSizeF paper = stock.pageMm;
    for (const QRectF& printable : {QRectF(QPointF(5, 5), paper - QSizeF(10, 10)), QRectF(QPointF(), paper)}) {
        if (printable.isEmpty())
            continue;
        const PageMetrics page = MetricsOf(printable, paper);
        for (const bool fit : {false, true})
            for (const CardPlace& place : CardPlaces(page, stock, fit))
                if (place.rect.Width() <= 0 || place.rect.Height() <= 0)
                    Fail("a card was placed without an area", CardStockFile::Format({&stock, 1}));
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<std::vector<CardStock>> read =
        CardStockFile::Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.Ok())
        return 0;
    const QByteArray written = CardStockFile::Format(*read);
    const Result<std::vector<CardStock>> again = CardStockFile::Parse(written);
    if (!again.Ok())
        Fail(qPrintable(QStringLiteral("the written stocks do not read again: ") + again.Error().Describe()), written);
    if (CardStockFile::Format(*again) != written)
        Fail("the written stocks read as others", written);
    for (const CardStock& stock : *read)
        LayOut(stock);
    return 0;
}
