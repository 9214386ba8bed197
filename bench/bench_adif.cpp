// Loads a generated log of 200,000 contacts, written as a typical logger writes them, and
// reports load time, throughput and peak memory. Target on the project machine: at least
// 150 MB/s and at most 120 MB peak memory.
//
// Usage: bench_adif [records] [runs]

#include "qso/Qsos.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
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

// One record of about 250 bytes: the fields a contest or FT8 logger exports, calls and times
// varying from record to record, dates and modes in runs as on a real operating day.
QByteArray Record(int i)
{
    static const char* const prefixes[] = {"ZZ", "ZY", "ZX", "ZW", "ZV", "ZU", "ZT", "ZS"};
    static const char* const modes[] = {"FT8", "CW", "SSB", "FT4"};
    static const char* const bands[] = {"20m", "40m", "15m", "10m"};
    static const char* const freqs[] = {"14.", "7.0", "21.", "28."};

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

    QByteArray r;
    r.reserve(300);
    AppendField(r, "CALL", call);
    AppendField(r, "QSO_DATE", date);
    AppendField(r, "TIME_ON", time);
    AppendField(r, "TIME_OFF", time);
    AppendField(r, "BAND", bands[band]);
    AppendField(r, "FREQ", freqs[band] + QByteArray::number(100000 + (i * 37) % 900000));
    AppendField(r, "MODE", modes[mode]);
    AppendField(r, "RST_SENT", digital ? "-" + TwoDigits(i % 20) : QByteArray(mode == 1 ? "599" : "59"));
    AppendField(r, "RST_RCVD", digital ? "-" + TwoDigits((i + 7) % 20) : QByteArray(mode == 1 ? "579" : "57"));
    AppendField(r, "GRIDSQUARE", "JO" + QByteArray::number(10 + i % 90));
    AppendField(r, "QSL_SENT", "N");
    AppendField(r, "QSL_RCVD", i % 5 == 0 ? "Y" : "N");
    AppendField(r, "STATION_CALLSIGN", "ZZ1AA");
    AppendField(r, "MY_GRIDSQUARE", "JO31AA");
    r += "<EOR>\r\n";
    return r;
}

} // namespace

int main(int argc, char** argv)
{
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
    for (int run = 0; run < runs; ++run) {
        Qsos qsos;
        QElapsedTimer timer;
        timer.start();
        const bool ok = qsos.ReadAdif(path);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!ok || qsos.GetCount() != records) {
            std::fprintf(stderr, "load failed: %d of %d records\n", qsos.GetCount(), records);
            return 1;
        }
        best = std::min(best, seconds);
        std::printf("run %d: %.3f s, %.0f MB/s, peak memory %.1f MB\n", run + 1, seconds, megabytes / seconds,
                    PeakKilobytes() / 1024.0);
    }
    std::printf("best: %.3f s, %.0f MB/s (target >= 150); peak memory %.1f MB (target <= 120; %.1f MB before loading)\n",
                best, megabytes / best, PeakKilobytes() / 1024.0, baseline / 1024.0);
    return 0;
}
