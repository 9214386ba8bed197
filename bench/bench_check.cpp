// Times the check before printing over 20,000 contacts: every card bound and each of its fields
// measured against its element, on the print benchmark's card with log fields of the name, town
// and locator (shrinking to fit), a text of fields "{NAME}, {QTH}", a line "via {QSL_VIA}" and the
// text art of the call. Target on the project machine: at most 1 s for the 20,000.
//
// Run by hand: bench_check [contacts]

#include "QslCard.h"
#include "Timing.h"
#include "print/CardCheck.h"
#include "print/QslPrintJob.h"
#include "qso/StationDetails.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {
void AddText(Design& design, const QString& text, const Rect& rect)
{
    auto element = design.Factory().Create(enmText);
    element->_Properties.Text = text;
    element->_Properties.textSettings.shrinkToFit = true;
    element->m_rect = rect;
    design.AddWithoutHistory(std::move(element));
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

    Design design;
    bench::MakeCard(design, QStringLiteral("{CALL}"));
    int y = 150;
    for (const char* field : {"NAME", "QTH", "GRIDSQUARE"}) {
        bench::Add(design, design.Factory().CreateLogField(QString::fromLatin1(field), {360, y}, 1));
        y += 20;
    }
    AddText(design, QStringLiteral("{NAME}, {QTH}"), {20, 175, 170, 195});
    AddText(design, QStringLiteral("via {QSL_VIA}"), {20, 155, 200, 173});
    StationDetails station;
    station.call = QStringLiteral("DL1ABC");
    const bench::Log log(count);

    const Stopwatch watch;
    const CardCheckReport report =
        CheckCards(design, QslPrintJob::PrintedSides(Sides::Front), log.Contacts(), 1, &station);
    const double seconds = watch.Seconds();

    std::printf("the check before printing, %d contacts (%zu elements on the card)\n", count,
                size_t(design.Elements().Count()));
    std::printf("%-36s %12s\n", "measure", "value");
    std::printf("%-36s %12.3f\n", "check, s", seconds);
    std::printf("%-36s %12.1f\n", "us per card", seconds * 1e6 / count);
    std::printf("%-36s %12d\n", "cards that cut a value", report.cutCards);
    std::printf("%-36s %12d\n", "cards with an empty field", report.emptyCards);
    std::printf("%-36s %12.1f\n", "peak memory, MB", PeakMegabytes());
    std::printf("target for 20000 contacts: <= 1 s\n");
    return 0;
}
