// Times naming the pictures of an export in which every card gets the same name (a log of one
// call, or a pattern of fields the log lacks): the names are "card", "card_2", "card_3"..., made
// before the first picture is drawn. Target on the project machine: 40,000 cards named in well
// under a second; trying "_2", "_3"... afresh for every card took 98 s.
//
// Run by hand: bench_picturenames [cards]

#include "QslCard.h"
#include "Timing.h"
#include "export/PictureBatch.h"
#include "export/PictureNames.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40000;

    Design design;
    bench::MakeCard(design, QStringLiteral("{CALL}"));
    // The log names no contest, so {CONTEST_ID} names every card alike.
    const bench::Log log(count);
    const std::vector<const QSO*>& contacts = log.Contacts();
    PictureExportSettings settings;
    settings.folder = QStringLiteral("/nonexistent");
    settings.pattern = QStringLiteral("{CONTEST_ID}");

    const Spread names = SpreadOf(TimeRuns(5, [count] {
        UniqueNames unique;
        for (int i = 0; i < count; ++i)
            unique.Take(QStringLiteral("card"));
    }));
    const Stopwatch watch;
    const PictureBatch batch(design, contacts, 1, settings);
    const double batchMs = watch.Milliseconds();
    const QString last = batch.Pictures().empty() ? QString() : batch.Pictures().back().path;

    std::printf("%d cards of one name\n", count);
    std::printf("%-40s %12s\n", "measure", "value");
    std::printf("%-40s %12.1f\n", "names taken, median of 5, ms", names.median);
    std::printf("%-40s %12.1f\n", "names taken, worst of 5, ms", names.worst);
    std::printf("%-40s %12.1f\n", "export prepared (design copy + names), ms", batchMs);
    std::printf("last name: %s\n", qPrintable(last));
    std::printf("target for 40000 cards: well under 1000 ms (it took 98 s)\n");
    return 0;
}
