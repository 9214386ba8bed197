// Loads a generated log of 200,000 contacts, written as a logger exports its whole log, keeping
// every field of every record, and reports load time, throughput and peak memory. Target on the
// project machine: at least 600 MB/s, and a peak memory at most the log's size plus 30 MB above
// what the process held before loading. Then opens the print-run dialog on the loaded log and
// reports how long it takes until it is on the screen (target: under a second).
//
// Usage: bench_adif [records] [runs] [LOG]
// With LOG the generated log is also written there and kept, so that `mevqslprint-cli adif` can
// be timed on the very log measured here.

#include "Timing.h"
#include "document/PrintRunOptions.h"
#include "qso/AdifSentLog.h"
#include "qso/Qsos.h"
#include "ui/printrun/PrintRunDialog.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

QByteArray TwoDigits(int n) { return QByteArray::number(n).rightJustified(2, '0'); }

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

    // A day has 600 contacts and a band lasts 150, so each day passes through all four bands once.
    // Mode runs of 40 do not divide 150, so the two change out of step: records 120 to 149 are FT4
    // on 20m, 150 to 159 FT4 on 40m.
    const int day = i / 600;
    const int band = (i / 150) % 4;
    const int mode = (i / 40) % 4;
    // 7 shares no factor with 1440, so every minute of the day turns up before one repeats. The
    // clock passes midnight within a day's 600 records while the date stays, so the log is not in
    // time order.
    const int minuteOfDay = (i * 7) % 1440;

    // The digit and the letters count like an odometer, the digit fastest: record 275 is ZW5BBA.
    // They run out after 10 * 26 * 26 * 26 = 175,760 records, a multiple of 8, so the prefix
    // starts over with them, and a log of 200,000 repeats its first 24,240 calls at the end.
    QByteArray call = prefixes[i % 8];
    call += QByteArray::number(i % 10);
    call += static_cast<char>('A' + (i / 10) % 26);
    call += static_cast<char>('A' + (i / 260) % 26);
    call += static_cast<char>('A' + (i / 6760) % 26);

    // Every month has 28 days and so every year 336, which keeps the dates valid without a
    // calendar: record 199,999 falls on day 333 and gives 20201226.
    const QByteArray date = "20" + TwoDigits(20 + day / 336) + TwoDigits(1 + (day / 28) % 12) + TwoDigits(1 + day % 28);
    const QByteArray time = TwoDigits(minuteOfDay / 60) + TwoDigits(minuteOfDay % 60) + TwoDigits(i % 60);
    const bool digital = mode == 0 || mode == 3;
    const QByteArray freq = freqs[band] + QByteArray::number(100000 + (i * 37) % 900000);
    const QByteArray grid = "JO" + QByteArray::number(10 + i % 90) + "X" + static_cast<char>('A' + i % 24);

    QByteArray r;
    r.reserve(1000);
    AppendAdifField(r, "CALL", call);
    AppendAdifField(r, "QSO_DATE", date);
    AppendAdifField(r, "TIME_ON", time);
    AppendAdifField(r, "QSO_DATE_OFF", date);
    AppendAdifField(r, "TIME_OFF", time);
    AppendAdifField(r, "BAND", bands[band]);
    AppendAdifField(r, "BAND_RX", bands[band]);
    AppendAdifField(r, "FREQ", freq);
    AppendAdifField(r, "FREQ_RX", freq);
    // FT8 and FT4 go out as MFSK with their own name in SUBMODE; CW and SSB records carry no
    // SUBMODE.
    AppendAdifField(r, "MODE", digital ? "MFSK" : modes[mode]);
    if (digital)
        AppendAdifField(r, "SUBMODE", modes[mode]);
    // Digital reports run from -00 to -19, the received one 7 steps ahead: record 13 sends -13 and
    // receives -00.
    AppendAdifField(r, "RST_SENT", digital ? "-" + TwoDigits(i % 20) : QByteArray(mode == 1 ? "599" : "59"));
    AppendAdifField(r, "RST_RCVD", digital ? "-" + TwoDigits((i + 7) % 20) : QByteArray(mode == 1 ? "579" : "57"));
    AppendAdifField(r, "GRIDSQUARE", grid);
    AppendAdifField(r, "DXCC", QByteArray::number(200 + i % 140));
    AppendAdifField(r, "COUNTRY", countries[i % 6]);
    AppendAdifField(r, "CQZ", QByteArray::number(1 + i % 40));
    AppendAdifField(r, "ITUZ", QByteArray::number(1 + i % 75));
    AppendAdifField(r, "CONT", "EU");
    AppendAdifField(r, "PFX", prefixes[i % 8] + QByteArray::number(i % 10));
    if (i % 3 != 0) {
        AppendAdifField(r, "NAME", names[i % 8]);
        AppendAdifField(r, "QTH", qths[(i / 3) % 8]);
    }
    // The name is picked by i / 4 because i % 8 is only 0 or 4 in these records and would use two
    // of the eight names.
    if (i % 4 == 0)
        AppendAdifField(r, "COMMENT", "TNX FER QSO, 73 ES GL " + QByteArray(names[(i / 4) % 8]));
    AppendAdifField(r, "DISTANCE", QByteArray::number(300 + (i * 13) % 15000));
    AppendAdifField(r, "TX_PWR", "100");
    AppendAdifField(r, "A_INDEX", QByteArray::number(i % 30));
    AppendAdifField(r, "K_INDEX", QByteArray::number(i % 9));
    AppendAdifField(r, "SFI", QByteArray::number(70 + i % 150));
    AppendAdifField(r, "QSL_SENT", i % 3 == 0 ? "Y" : "N");
    AppendAdifField(r, "QSL_RCVD", i % 5 == 0 ? "Y" : "N");
    AppendAdifField(r, "QSL_SENT_VIA", "B");
    if (i % 7 == 0)
        AppendAdifField(r, "QSL_VIA", "ZZ1QSL");
    AppendAdifField(r, "LOTW_QSL_SENT", "Y");
    AppendAdifField(r, "LOTW_QSL_RCVD", i % 2 ? "Y" : "N");
    AppendAdifField(r, "EQSL_QSL_SENT", "Y");
    AppendAdifField(r, "EQSL_QSL_RCVD", "N");
    AppendAdifField(r, "CLUBLOG_QSO_UPLOAD_STATUS", "Y");
    AppendAdifField(r, "OPERATOR", "ZZ1AA");
    AppendAdifField(r, "STATION_CALLSIGN", "ZZ1AA");
    AppendAdifField(r, "MY_GRIDSQUARE", "JO31AA");
    AppendAdifField(r, "MY_CITY", "Duesseldorf");
    AppendAdifField(r, "MY_COUNTRY", "Germany");
    AppendAdifField(r, "MY_CQ_ZONE", "14");
    AppendAdifField(r, "MY_ITU_ZONE", "28");
    AppendAdifField(r, "MY_RIG", "IC-7300");
    AppendAdifField(r, "MY_ANTENNA", "Hexbeam at 12 m");
    AppendAdifField(r, "APP_LOGGER_QSOID", QByteArray::number(1000000 + i));
    r += "<EOR>\r\n";
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

    QTemporaryDir dir;
    const QString path = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath("bench.adi");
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
    std::printf("log: %d records, %.1f MB (%.0f bytes per record)\n", records, megabytes, megabytes * 1e6 / records);

    const double baseline = PeakMegabytes();
    std::vector<double> samples;
    auto qsos = std::make_unique<Qsos>();
    for (int run = 0; run < runs; ++run) {
        qsos = std::make_unique<Qsos>();
        const Stopwatch watch;
        const bool ok = qsos->ReadAdif(path).Ok();
        const double seconds = watch.Seconds();
        if (!ok || qsos->GetCount() != records) {
            std::fprintf(stderr, "load failed: %d of %d records\n", qsos->GetCount(), records);
            return 1;
        }
        samples.push_back(seconds);
        std::printf("run %d: %.3f s, %.0f MB/s, peak memory %.1f MB\n", run + 1, seconds, megabytes / seconds,
                    PeakMegabytes());
    }
    const Spread spread = SpreadOf(samples);
    std::printf(
        "best: %.3f s, %.0f MB/s (target >= 600); median %.3f s; peak memory %.1f MB, %.1f MB above the %.1f MB "
        "before loading (target <= %.0f)\n",
        spread.best, megabytes / spread.best, spread.median, PeakMegabytes(), PeakMegabytes() - baseline, baseline,
        megabytes + 30);

    const Stopwatch watch;
    PrintRunDialog dialog(*qsos, 1, PrintRunOptions{});
    dialog.show();
    QApplication::processEvents();
    std::printf("print-run dialog on %d contacts: %.0f ms until shown (target < 1000); peak memory %.1f MB\n",
                qsos->GetCount(), watch.Milliseconds(), PeakMegabytes());
    return 0;
}
