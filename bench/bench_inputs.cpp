// Times the inputs the fuzz targets keep, each drawn the ways the program draws it, so that it can
// be seen that none takes long: a design (.mevqsl) on the canvas at zoom 2 over its guide picture,
// printed as one card at 300 dpi into a PDF and exported as a 300 dpi card picture, and its back,
// if it has one, on the canvas and as render --side back draws it; clipboard records (.records)
// pasted onto a design at zoom 2 and drawn; any other file as the bytes of a picture element,
// drawn on the canvas at zoom 2 and printed at 300 dpi. Target: at most 2 s for each way of each
// input. The slowest inputs are listed last.
//
// Run by hand: bench_inputs FILE-OR-FOLDER... (fuzz/*/seeds, fuzz/*/regressions)

#include "Timing.h"
#include "document/Design.h"
#include "document/ElementFactory.h"
#include "document/ElementRecords.h"
#include "document/RenderCard.h"
#include "document/commands/InsertElementsCommand.h"
#include "model/ImageControl.h"
#include "print/PdfFileOutput.h"
#include "print/QslPrintJob.h"
#include "qso/Qso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kTargetMs = 2000;

struct Timed {
    QString input;
    QString way;
    double ms;
};

double Time(const std::function<void()>& work)
{
    const Stopwatch watch;
    work();
    return watch.Milliseconds();
}

QSO Contact()
{
    QSO contact;
    contact.Call = QStringLiteral("DL1ABC");
    contact.Date = QStringLiteral("15Mar2024");
    contact.QslRcvd = true;
    return contact;
}

void TimeDesign(const QString& name, const QByteArray& bytes, const QString& pdf, std::vector<Timed>& times)
{
    Design design;
    if (!design.LoadBytes(bytes).Ok())
        return;
    design.SetZoom(2);
    RenderOptions canvas;
    canvas.guide = true;
    times.push_back({name, QStringLiteral("canvas at zoom 2"), Time([&] { RenderCardImage(design, 96, canvas); })});
    const QSO contact = Contact();
    const QSO* contacts[] = {&contact};
    if (design.HasBack()) {
        design.Show(Side::Back);
        canvas.side = Side::Back;
        times.push_back(
            {name, QStringLiteral("the back's canvas at zoom 2"), Time([&] { RenderCardImage(design, 96, canvas); })});
        design.SetZoom(1);
        RenderOptions back = PrintedCard(contacts, nullptr);
        back.side = Side::Back;
        times.push_back({name, QStringLiteral("the back's picture at 300 dpi"),
                         Time([&] { RenderPrintedCard(design, 300, back); })});
    }
    design.SetZoom(1);
    times.push_back({name, QStringLiteral("one card printed at 300 dpi"), Time([&] {
                         PdfFileOutput output(pdf, PdfFileOutput::A4(), 300);
                         QslPrintJob(design, {&contact}).Run(output);
                     })});
    times.push_back({name, QStringLiteral("card picture at 300 dpi"),
                     Time([&] { RenderPrintedCard(design, 300, PrintedCard(contacts, nullptr)); })});
}

void TimeRecords(const QString& name, const QByteArray& bytes, std::vector<Timed>& times)
{
    Design design;
    auto elements = ElementsFromRecords(bytes, design.Factory());
    if (!elements.Ok() || elements->empty())
        return;
    design.SetZoom(2);
    design.UndoStack().push(new InsertElementsCommand(design, std::move(*elements), QStringLiteral("Paste")));
    times.push_back({name, QStringLiteral("pasted at zoom 2"), Time([&] { RenderCardImage(design, 96, {}); })});
}

void TimePicture(const QString& name, const QByteArray& bytes, std::vector<Timed>& times)
{
    Design design;
    auto element = std::make_unique<ImageControl>();
    element->SetControlRect(10, 10, 170, 130);
    element->SetPictureBytes(bytes);
    design.AddWithoutHistory(std::move(element));
    RenderOptions printing;
    printing.printing = true;
    design.SetZoom(2);
    times.push_back({name, QStringLiteral("canvas at zoom 2"), Time([&] { RenderCardImage(design, 96, printing); })});
    design.SetZoom(1);
    times.push_back(
        {name, QStringLiteral("printed at 300 dpi"), Time([&] { RenderCardImage(design, 300, printing); })});
}

QStringList InputsIn(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList inputs;
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files, QDir::Name))
        inputs << file.filePath();
    return inputs;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Only the figures reach the terminal: Qt's notes about fonts without the tables a script
    // needs, which damaged designs ask for by the hundred, are not about the time.
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_inputs FILE-OR-FOLDER...\n");
        return 2;
    }
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(QStringLiteral("card.pdf"));

    std::vector<Timed> times;
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& path : InputsIn(QString::fromLocal8Bit(argv[i]))) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            const QString name = QFileInfo(path).fileName();
            ++inputs;
            if (path.endsWith(QLatin1String(".mevqsl")))
                TimeDesign(name, bytes, pdf, times);
            else if (path.endsWith(QLatin1String(".records")))
                TimeRecords(name, bytes, times);
            else
                TimePicture(name, bytes, times);
        }
    }

    std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.ms < b.ms; });
    const std::size_t shown = std::min<std::size_t>(times.size(), 15);
    for (std::size_t i = times.size() - shown; i < times.size(); ++i)
        std::printf("%8.0f ms  %-30s %s\n", times[i].ms, qPrintable(times[i].way), qPrintable(times[i].input));
    const double slowest = times.empty() ? 0 : times.back().ms;
    std::printf("%d inputs drawn %zu ways; the slowest took %.0f ms (target at most %.0f ms): %s\n", inputs,
                times.size(), slowest, kTargetMs, slowest <= kTargetMs ? "met" : "MISSED");
    std::printf("peak memory %.0f MB\n", PeakMegabytes());
    return 0;
}
