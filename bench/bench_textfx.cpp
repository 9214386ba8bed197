// Times one paint of a text-art element as the canvas makes it while the user drags: effect,
// gradient fill, diffused shadow, 48-point text, at zoom 2. Target: at most 2 ms a paint, so
// that a card with several text-art elements still drags smoothly. Every effect is reported,
// then the other shadows for effect 1.
//
// Run by hand: bench_textfx [paints per case]

#include "Timing.h"
#include "model/ControlProperties.h"
#include "platform/Dc.h"
#include "textfx/OutlinedText.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Shadow { None, Plain, Diffused, Extruded };

// Median milliseconds of one Draw over `paints` paints, in batches so that the clock's own cost
// does not count.
double TimePaint(int effect, Shadow shadow, int paints)
{
    QImage card(1100, 700, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    QPainter painter(&card);
    Dc dc(painter);

    OutlinedText art;
    art._nZoom = 2;
    art._Properties.Text = QString::fromLatin1(OutlinedText::kCreatorText);
    art._Properties.lf.lfHeight = -MulDiv(48, 96, 72);
    art._Properties.ArtEffect = effect;
    art._Properties.bArtGradient = true;
    art._Properties.bArtShadow = shadow != Shadow::None;
    art._Properties.bArtDiffusedShadow = shadow == Shadow::Diffused;
    art._Properties.bArtExtruded = shadow == Shadow::Extruded;
    art.m_rect = Rect{40, 40, 40 + 420, 40 + 110};

    art.Layout();
    PaintContext paint;
    paint.zoom = 2;
    Rect inner;
    for (int i = 0; i < 5; ++i)  // fonts and caches warm up
        art.Draw(&inner, &dc, true, paint);

    constexpr int kBatch = 10;
    const Spread batches = SpreadOf(TimeRuns((paints + kBatch - 1) / kBatch, [&] {
        for (int i = 0; i < kBatch; ++i)
            art.Draw(&inner, &dc, true, paint);
    }));
    return batches.median / kBatch;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int paints = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    std::printf("text-art paint, \"%s\", 48 pt, zoom 2, gradient on; median of %d paints\n",
                OutlinedText::kCreatorText, paints);
    std::printf("%-28s %10s\n", "case", "ms/paint");
    static const char* names[] = {"0 glow", "1 outline", "2 double outline", "3 gradient outline",
                                  "4 fill only", "5 outline only", "6 double glow"};
    double target = 0;
    for (int effect = 0; effect <= 6; ++effect) {
        const double ms = TimePaint(effect, Shadow::Diffused, paints);
        if (effect == 1)
            target = ms;
        std::printf("effect %-21s %10.3f\n", names[effect], ms);
    }
    std::printf("%-28s %10.3f\n", "effect 1, no shadow", TimePaint(1, Shadow::None, paints));
    std::printf("%-28s %10.3f\n", "effect 1, plain shadow", TimePaint(1, Shadow::Plain, paints));
    std::printf("%-28s %10.3f\n", "effect 1, extruded shadow", TimePaint(1, Shadow::Extruded, paints));
    std::printf("target: effect 1 with the diffused shadow at most 2.000 ms: %s\n", target <= 2.0 ? "met" : "MISSED");
    return 0;
}
