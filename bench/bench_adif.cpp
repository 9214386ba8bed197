// Loads a generated log of 200,000 contacts, written as a logger exports its whole log, keeping
// every field of every record, and reports load time, throughput and peak memory. Target on the
// project machine: at least 150 MB/s and at most 250 MB peak memory. Then opens the print-run
// dialog on the loaded log and reports how long it takes until it is on the screen (target:
// under a second).
//
// Usage: bench_adif [records] [runs]

#include "canvas/PrintRunDialog.h"
#include "print/PrintRunOptions.h"
#include "qso/Qsos.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void AppendField(QByteArray& out, const char* name, const QByteArray& value)
{
    out += '<';
    out += name;
    out += ':';
    out += QByteArray::number(value.size());
    out += '>';
    out += value;
    out += ' ';
}

QByteArray TwoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

// One record of about 900 bytes with 45 fields, as a logger exports its whole log: calls, times
// and reports varying from record to record, dates, bands and modes in runs as on a real
// operating day, the station's own fields the same on every record, and a name, QTH and comment
// on many.
QByteArray Record(int i)
{
    static const char* const prefixes[] = {"ZZ", "ZY", "ZX", "ZW", "ZV", "ZU", "ZT", "ZS"};
    static const char* const modes[] = {"FT8", "CW", "SSB", "FT4"};
    static const char* const bands[] = {"20m", "40m", "15m", "10m"};
    static const char* const freqs[] = {"14.", "7.0", "21.", "28."};
    static const char* const names[] = {"Hans", "Maria", "John", "Yuki", "Pedro", "Anna", "Olek", "Sven"};
    static const char* const qths[] = {"Berlin", "Madrid", "Osaka", "Denver", "Lyon", "Turku", "Graz", "Porto"};
    static const char* const countries[] = {"Germany", "Spain", "Japan", "United States", "France", "Finland"};

    const int day = i / 600;
    const int band = (i / 150) % 4;
    const int mode = (i / 40) % 4;
    const int minuteOfDay = (i * 7) % 1440;

    QByteArray call = prefixes[i % 8];
    call += QByteArray::number(i % 10);
    call += static_cast<char>('A' + (i / 10) % 26);
    call += static_cast<char>('A' + (i / 260) % 26);
    call += static_cast<char>('A' + (i / 6760) % 26);

    const QByteArray date = "20" + TwoDigits(20 + day / 336) + TwoDigits(1 + (day / 28) % 12) + TwoDigits(1 + day % 28);
    const QByteArray time = TwoDigits(minuteOfDay / 60) + TwoDigits(minuteOfDay % 60) + TwoDigits(i % 60);
    const bool digital = mode == 0 || mode == 3;
    const QByteArray freq = freqs[band] + QByteArray::number(100000 + (i * 37) % 900000);
    const QByteArray grid = "JO" + QByteArray::number(10 + i % 90) + "X" + static_cast<char>('A' + i % 24);

    QByteArray r;
    r.reserve(1000);
    AppendField(r, "CALL", call);
    AppendField(r, "QSO_DATE", date);
    AppendField(r, "TIME_ON", time);
    AppendField(r, "QSO_DATE_OFF", date);
    AppendField(r, "TIME_OFF", time);
    AppendField(r, "BAND", bands[band]);
    AppendField(r, "BAND_RX", bands[band]);
    AppendField(r, "FREQ", freq);
    AppendField(r, "FREQ_RX", freq);
    AppendField(r, "MODE", digital ? "MFSK" : modes[mode]);
    if (digital)
        AppendField(r, "SUBMODE", modes[mode]);
    AppendField(r, "RST_SENT", digital ? "-" + TwoDigits(i % 20) : QByteArray(mode == 1 ? "599" : "59"));
    AppendField(r, "RST_RCVD", digital ? "-" + TwoDigits((i + 7) % 20) : QByteArray(mode == 1 ? "579" : "57"));
    AppendField(r, "GRIDSQUARE", grid);
    AppendField(r, "DXCC", QByteArray::number(200 + i % 140));
    AppendField(r, "COUNTRY", countries[i % 6]);
    AppendField(r, "CQZ", QByteArray::number(1 + i % 40));
    AppendField(r, "ITUZ", QByteArray::number(1 + i % 75));
    AppendField(r, "CONT", "EU");
    AppendField(r, "PFX", prefixes[i % 8] + QByteArray::number(i % 10));
    if (i % 3 != 0) {
        AppendField(r, "NAME", names[i % 8]);
        AppendField(r, "QTH", qths[(i / 3) % 8]);
    }
    if (i % 4 == 0)
        AppendField(r, "COMMENT", "TNX FER QSO, 73 ES GL " + QByteArray(names[(i / 4) % 8]));
    AppendField(r, "DISTANCE", QByteArray::number(300 + (i * 13) % 15000));
    AppendField(r, "TX_PWR", "100");
    AppendField(r, "A_INDEX", QByteArray::number(i % 30));
    AppendField(r, "K_INDEX", QByteArray::number(i % 9));
    AppendField(r, "SFI", QByteArray::number(70 + i % 150));
    AppendField(r, "QSL_SENT", i % 3 == 0 ? "Y" : "N");
    AppendField(r, "QSL_RCVD", i % 5 == 0 ? "Y" : "N");
    AppendField(r, "QSL_SENT_VIA", "B");
    if (i % 7 == 0)
        AppendField(r, "QSL_VIA", "ZZ1QSL");
    AppendField(r, "LOTW_QSL_SENT", "Y");
    AppendField(r, "LOTW_QSL_RCVD", i % 2 ? "Y" : "N");
    AppendField(r, "EQSL_QSL_SENT", "Y");
    AppendField(r, "EQSL_QSL_RCVD", "N");
    AppendField(r, "CLUBLOG_QSO_UPLOAD_STATUS", "Y");
    AppendField(r, "OPERATOR", "ZZ1AA");
    AppendField(r, "STATION_CALLSIGN", "ZZ1AA");
    AppendField(r, "MY_GRIDSQUARE", "JO31AA");
    AppendField(r, "MY_CITY", "Duesseldorf");
    AppendField(r, "MY_COUNTRY", "Germany");
    AppendField(r, "MY_CQ_ZONE", "14");
    AppendField(r, "MY_ITU_ZONE", "28");
    AppendField(r, "MY_RIG", "IC-7300");
    AppendField(r, "MY_ANTENNA", "Hexbeam at 12 m");
    AppendField(r, "APP_LOGGER_QSOID", QByteArray::number(1000000 + i));
    r += "<EOR>\r\n";
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

    QTemporaryDir dir;
    const QString path = dir.filePath("bench.adi");
    {
        // Written in pieces, so the generator adds nothing to the peak memory measured below.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        QByteArray block = "Generated for the ADIF load benchmark\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:5>bench <EOH>\r\n";
        for (int i = 0; i < records; ++i) {
            block += Record(i);
            if (block.size() > (1 << 20)) {
                file.write(block);
                block.clear();
            }
        }
        file.write(block);
    }
    const double megabytes = static_cast<double>(QFile(path).size()) / 1e6;
    std::printf("log: %d records, %.1f MB (%.0f bytes per record)\n", records, megabytes,
                megabytes * 1e6 / records);

    const long baseline = PeakKilobytes();
    double best = 1e30;
    auto qsos = std::make_unique<Qsos>();
    for (int run = 0; run < runs; ++run) {
        qsos = std::make_unique<Qsos>();
        QElapsedTimer timer;
        timer.start();
        const bool ok = qsos->ReadAdif(path);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!ok || qsos->GetCount() != records) {
            std::fprintf(stderr, "load failed: %d of %d records\n", qsos->GetCount(), records);
            return 1;
        }
        best = std::min(best, seconds);
        std::printf("run %d: %.3f s, %.0f MB/s, peak memory %.1f MB\n", run + 1, seconds, megabytes / seconds,
                    PeakKilobytes() / 1024.0);
    }
    std::printf("best: %.3f s, %.0f MB/s (target >= 150); peak memory %.1f MB (target <= 250; %.1f MB before loading)\n",
                best, megabytes / best, PeakKilobytes() / 1024.0, baseline / 1024.0);

    QElapsedTimer timer;
    timer.start();
    PrintRunDialog dialog(*qsos, 1, PrintRunOptions{});
    dialog.show();
    QApplication::processEvents();
    const double opened = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("print-run dialog on %d contacts: %.0f ms until shown (target < 1000); peak memory %.1f MB\n",
                qsos->GetCount(), opened, PeakKilobytes() / 1024.0);
    return 0;
}
