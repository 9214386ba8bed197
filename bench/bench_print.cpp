// Times the QSO print job of 1,000 contacts into a PDF at 300 dpi, on a card with a text-art call
// sign {CALL} with a diffused shadow, a 400 by 300 picture, a QSO grid with its six fields and ten
// text elements: wall time, peak memory and file size. Targets on the project machine: at most
// 4 s and 150 MB for the 1,000 cards, and at most 20 KB per card in the PDF beyond what a page of
// four cards takes, since the picture is stored once for the whole file and each call's text art
// once for its cards.
//
// Run by hand: bench_print [contacts] [dpi] [contacts a call has, one after the other]

#include "QslCard.h"
#include "Timing.h"
#include "document/Design.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using bench::Log;
using bench::MakeCard;

namespace {

struct PrintFigures {
    double seconds;
    qint64 bytes;
};

PrintFigures PrintInto(const QString& path, Design& design, const Log& log, int dpi)
{
    const Stopwatch watch;
    PdfFileOutput output(path, PdfFileOutput::A4(), dpi);
    QslPrintJob job(design, log.Contacts());
    if (job.Run(output) != QslPrintJob::Outcome::Printed) {
        std::fprintf(stderr, "the job failed: %s\n", qPrintable(job.FailureText()));
        std::exit(1);
    }
    return {watch.Seconds(), QFileInfo(path).size()};
}

int StoredImages(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return int(file.readAll().count("/Subtype /Image"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int contacts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int dpi = argc > 2 ? std::clamp(std::atoi(argv[2]), 72, 600) : 300;
    const int repeat = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;

    Design design;
    MakeCard(design, QStringLiteral("{CALL}"));
    const Log log(contacts, repeat);
    QTemporaryDir dir;

    // One page first: what every page costs, and the base the cards add to.
    const QString onePage = dir.filePath(QStringLiteral("page.pdf"));
    const PrintFigures page = PrintInto(onePage, design, Log(4), dpi);
    const double before = PeakMegabytes();
    const QString all = dir.filePath(QStringLiteral("cards.pdf"));
    const PrintFigures job = PrintInto(all, design, log, dpi);

    const double perCardKb = double(job.bytes - page.bytes) / std::max(1, contacts - 4) / 1024.0;
    std::printf("QSO print job into a PDF at %d dpi (%zu elements on the card, %d contacts a call)\n", dpi,
                size_t(design.Elements().Count()), repeat);
    std::printf("%-36s %12s\n", "measure", "value");
    std::printf("%-36s %12.2f\n", "one page of 4 cards, s", page.seconds);
    std::printf("%-36s %12.2f\n", QStringLiteral("%1 cards, s").arg(contacts).toLatin1().constData(), job.seconds);
    std::printf("%-36s %12.2f\n", "ms per card", job.seconds * 1000 / contacts);
    std::printf("%-36s %12.1f\n", "peak memory, MB", PeakMegabytes());
    std::printf("%-36s %12.1f\n", "peak memory before the job, MB", before);
    std::printf("%-36s %12.2f\n", "PDF of one page, MB", page.bytes / 1048576.0);
    std::printf("%-36s %12.2f\n", "PDF of every card, MB", job.bytes / 1048576.0);
    std::printf("%-36s %12.2f\n", "KB per card beyond one page", perCardKb);
    std::printf("%-36s %12d\n", "images stored in the PDF", StoredImages(all));
    std::printf("targets for 1000 cards at 300 dpi: <= 4 s, <= 150 MB, <= 20 KB per card\n");
    return 0;
}
