// Times exporting a picture of every card of 1,000 contacts as 300 dpi JPEG (quality 90) on all
// cores, on the card the print benchmark prints with the station's call in its text art, as the
// templates have it: cards per second and peak memory. Targets on the project machine (two
// cores): at least 50 cards per second and at most 300 MB, which needs the text art and the
// picture drawn once per run, not once per card.
//
// Run by hand: bench_export [contacts] [jobs, 0 for one per core] [dpi] [the text art's text]
// [contacts a call has, one after the other]; `taskset -c 0,1` runs it on two cores. With "{CALL}"
// the text art shows each card's own call.

#include "QslCard.h"
#include "Timing.h"
#include "export/PictureBatch.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int jobs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    const int dpi = argc > 3 ? std::clamp(std::atoi(argv[3]), 72, 600) : 300;
    const QString art = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("{MY_CALL}");
    const int repeat = argc > 5 ? std::max(1, std::atoi(argv[5])) : 1;

    Design design;
    bench::MakeCard(design, art);
    const bench::Log log(count, repeat);
    const std::vector<const QSO*>& contacts = log.Contacts();
    QTemporaryDir dir;

    PictureExportSettings settings;
    settings.folder = dir.path();
    settings.dpi = dpi;
    settings.pattern = QStringLiteral("card{CALL}");
    settings.jobs = jobs;
    settings.station.call = QStringLiteral("DL1ABC");
    PictureBatch batch(design, contacts, 1, settings);
    if (const Result<> prepared = batch.Prepare(); !prepared.Ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(prepared.Error().reason));
        return 1;
    }
    const double before = PeakMegabytes();
    const Stopwatch watch;
    if (batch.Run() != PictureBatch::Outcome::Written) {
        std::fprintf(stderr, "the export failed: %s\n", qPrintable(batch.FailureText()));
        return 1;
    }
    const double seconds = watch.Seconds();
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(dir.path()).entryInfoList(QDir::Files))
        bytes += file.size();

    std::printf("card pictures as %d dpi JPEG, quality %d, %d workers (%d cores), text art %s, %d contacts a call\n",
                dpi, settings.quality, PictureWorkers(settings), QThread::idealThreadCount(), qPrintable(art), repeat);
    std::printf("%-36s %12s\n", "measure", "value");
    std::printf("%-36s %12d\n", "pictures written", batch.WrittenCount());
    std::printf("%-36s %12.2f\n", "wall time, s", seconds);
    std::printf("%-36s %12.1f\n", "cards per second", batch.WrittenCount() / seconds);
    std::printf("%-36s %12.2f\n", "ms per card", seconds * 1000 / batch.WrittenCount());
    std::printf("%-36s %12.1f\n", "peak memory, MB", PeakMegabytes());
    std::printf("%-36s %12.1f\n", "peak memory before the run, MB", before);
    std::printf("%-36s %12.1f\n", "KB per picture", bytes / 1024.0 / std::max(1, batch.WrittenCount()));
    std::printf("targets for 1000 cards at 300 dpi on two cores: >= 50 cards per second, <= 300 MB\n");
    return 0;
}
