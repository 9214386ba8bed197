// Times the turn of a card bitmap by 90 degrees, as every printed card takes it: the 550 x 350
// card at screen resolution and the same card at 4x (2200 x 1400, about 400 dpi on the
// page). Targets on the project machine: a few milliseconds for the card, well under a second
// at 4x. For comparison it also times the area-weighted algorithm the right-angle turn stands
// in for, at 90 and at 30 degrees.
//
// Run by hand: bench_rotate [runs]

#include "Timing.h"
#include "print/RotateBitmap.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QImage Card(int scale)
{
    QImage card(550 * scale, 350 * scale, QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x)
            line[x] = qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256);
    }
    return card;
}

// Median milliseconds of one turn.
double TimeTurn(QImage (*turn)(const QImage&, double), const QImage& card, double angle, int runs)
{
    qint64 checksum = 0;
    const Spread spread = SpreadOf(TimeRuns(runs, [&] {
        const QImage turned = turn(card, angle);
        checksum += turned.width() + turned.pixel(0, 0);
    }));
    if (checksum == 0)
        std::printf("(no result)\n");
    return spread.median;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QImage card = Card(1);
    const QImage big = Card(4);

    std::printf("RotateBitmap, median of %d runs\n", runs);
    std::printf("%-40s %10s\n", "case", "ms");
    std::printf("%-40s %10.2f\n", "550 x 350 at 90", TimeTurn(RotateBitmap, card, 90, runs));
    std::printf("%-40s %10.2f\n", "2200 x 1400 at 90", TimeTurn(RotateBitmap, big, 90, runs));
    const int slowRuns = std::max(1, runs / 4);
    std::printf("%-40s %10.2f\n", "550 x 350 at 90, area-weighted", TimeTurn(RotateBitmapWeighted, card, 90, slowRuns));
    std::printf("%-40s %10.2f\n", "550 x 350 at 30", TimeTurn(RotateBitmap, card, 30, slowRuns));
    std::printf("%-40s %10.2f\n", "2200 x 1400 at 30", TimeTurn(RotateBitmap, big, 30, 1));
    return 0;
}
