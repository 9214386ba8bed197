// Reads the installed gLabels label database (every template file the program would read) and
// reports how long a read takes, how many products it offers and leaves out, and what it could
// not read; then searches the stocks as the print-run dialog does while the user types, and
// times the dialog's stock list following the search. Targets on the project machine: a read of
// the whole database well under 100 ms, and a search of the some 1,800 stocks, list included,
// well under the 16 ms of a screen refresh.
//
// Run by hand: bench_labelstocks [runs]

#include "Timing.h"
#include "print/CardStockList.h"
#include "print/LabelTemplates.h"
#include "print/StockFit.h"
#include "print/StockSearch.h"
#include "qso/Qsos.h"
#include "ui/printrun/PrintRunDialog.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {
void Report(const char* what, const Spread& spread)
{
    std::printf("%-44s best %7.3f  median %7.3f  p90 %7.3f  worst %7.3f ms\n", what, spread.best, spread.median,
                spread.p90, spread.worst);
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const QStringList folders = LabelTemplates::InstalledFolders();
    std::printf("folders: %s\n", qPrintable(folders.join(QStringLiteral(", "))));
    LabelCatalog catalog;
    Report("read the whole label database",
           SpreadOf(TimeRuns(runs, [&] { catalog = LabelTemplates::ReadFolders(folders); })));
    std::printf("products offered: %zu, left out: %zu, file problems: %lld\n", catalog.stocks.size(),
                catalog.leftOut.size(), qint64(catalog.problems.size()));
    for (const QString& problem : catalog.problems)
        std::printf("  %s\n", qPrintable(problem));

    const CardStockList stocks = CardStockList::Load(QString(), catalog);
    std::printf("stocks to choose from: %zu\n", stocks.All().size());
    const StockSearch search(stocks.All(), stocks.LeftOut(), StockFit::CardFaceMm());
    for (const char* text : {"", "7160", "Avery 51", "L7163", "no such stock"}) {
        StockSearch::Found found;
        const QString query = QString::fromUtf8(text);
        const Spread spread = SpreadOf(TimeRuns(runs * 10, [&] { found = search.Find(query); }));
        std::printf("search \"%s\": %zu fit, %zu do not, %zu left out\n", text, found.fitting.size(),
                    found.misfits.size(), found.leftOut.size());
        Report("  search", spread);
    }

    Qsos qsos;
    PrintRunDialog dialog(qsos, 1, {});
    dialog.SetStocks(stocks, QString());
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("stockSearch"));
    if (!field) {
        std::fprintf(stderr, "the dialog has no stock search\n");
        return 1;
    }
    const QStringList typed = {QStringLiteral("A"),
                               QStringLiteral("Av"),
                               QStringLiteral("Avery"),
                               QStringLiteral("Avery "),
                               QStringLiteral("Avery 5"),
                               QStringLiteral("Avery 51"),
                               QString()};
    Report("the dialog follows one key of the search",
           SpreadOf(TimeRuns(runs * int(typed.size()),
                             [&, i = 0]() mutable { field->setText(typed[i++ % typed.size()]); })));
    std::printf("peak memory: %.1f MB\n", PeakMegabytes());
    return 0;
}
