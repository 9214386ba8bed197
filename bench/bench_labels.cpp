// Times a run of 10,000 labels printed on Avery L7160 sheets (21 a sheet, 477 pages) into a PDF
// at 300 dpi, the shipped one-contact label (a rounded frame, To Radio and the call, the contact's
// row under captions, PSE/TNX QSL and the station's call sign): wall time, peak memory and file
// size, and the peak after a tenth of the run, so that memory that grows with the run shows.
// Targets on the project machine, on two cores (taskset -c 0,1): at most 5 s and 200 MB for the
// 10,000 labels, the peak no higher than the tenth's but for what the PDF writer keeps per page.
//
// Run by hand: taskset -c 0,1 bench_labels [labels]

#include "Timing.h"
#include "document/Design.h"
#include "document/TemplateStore.h"
#include "print/CardStocks.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct PrintFigures {
    double seconds;
    int pages;
    qint64 bytes;
};

std::vector<QSO> Log(int count)
{
    const char* modes[] = {"SSB", "CW", "FT8", "RTTY"};
    std::vector<QSO> log(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        QSO& qso = log[size_t(i)];
        qso.Call = QStringLiteral("DX%1ABC").arg(i);
        qso.Date = QStringLiteral("15Mar2026");
        qso.Time = QStringLiteral("14:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
        qso.Freq = QStringLiteral("14.205");
        qso.Mode = QString::fromLatin1(modes[i % 4]);
        qso.RstSent = QStringLiteral("59");
        qso.QslRcvd = i % 3 == 0;
    }
    return log;
}

PrintFigures PrintInto(const QString& path, const Design& design, const std::vector<QSO>& log,
                       const PrintRunOptions& options)
{
    std::vector<const QSO*> contacts;
    contacts.reserve(log.size());
    for (const QSO& qso : log)
        contacts.push_back(&qso);
    const Stopwatch watch;
    PdfFileOutput output(path, PdfFileOutput::ForStock(*options.stock), PdfFileOutput::kDpi);
    QslPrintJob job(design, std::move(contacts), options);
    if (job.Run(output) != QslPrintJob::Outcome::Printed) {
        std::fprintf(stderr, "the job failed: %s\n", qPrintable(job.FailureText()));
        std::exit(1);
    }
    return {watch.Seconds(), job.PageCount(), QFileInfo(path).size()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int labels = argc > 1 ? std::max(21, std::atoi(argv[1])) : 10000;

    Design design;
    const QString label = QDir(TemplateStore::ShippedFolder()).filePath(QStringLiteral("Label 63.5 x 38.1 mm.mevqsl"));
    if (const Result<DesignFileHeader> read = design.Load(label); !read.Ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.Error().Message(label)));
        return 1;
    }
    PrintRunOptions options;
    options.stock = *CardStocks::Find(CardStocks::BuiltIn(), QStringLiteral("Avery L7160"));
    const std::vector<QSO> log = Log(labels);
    QTemporaryDir dir;

    const std::vector<QSO> tenth(log.begin(), log.begin() + labels / 10);
    const PrintFigures part = PrintInto(dir.filePath(QStringLiteral("tenth.pdf")), design, tenth, options);
    const double partPeak = PeakMegabytes();
    const PrintFigures run = PrintInto(dir.filePath(QStringLiteral("labels.pdf")), design, log, options);

    std::printf("%d labels of %s on %s into a PDF at %d dpi (%d elements on the label)\n", labels,
                qPrintable(design.Face().Text()), qPrintable(options.stock->name), PdfFileOutput::kDpi,
                design.Elements().Count());
    std::printf("%-36s %12s\n", "measure", "value");
    std::printf("%-36s %12.2f\n", QStringLiteral("a tenth, %1 labels, s").arg(tenth.size()).toLatin1().constData(),
                part.seconds);
    std::printf("%-36s %12.1f\n", "peak memory after the tenth, MB", partPeak);
    std::printf("%-36s %12.2f\n", QStringLiteral("%1 labels, s").arg(labels).toLatin1().constData(), run.seconds);
    std::printf("%-36s %12d\n", "pages", run.pages);
    std::printf("%-36s %12.3f\n", "ms per label", run.seconds * 1000 / labels);
    std::printf("%-36s %12.1f\n", "peak memory, MB", PeakMegabytes());
    std::printf("%-36s %12.2f\n", "PDF, MB", run.bytes / 1048576.0);
    std::printf("%-36s %12.2f\n", "KB per label", run.bytes / 1024.0 / labels);
    std::printf("targets for 10000 labels on two cores: <= 5 s, <= 200 MB, the peak as the tenth's\n");
    return 0;
}
