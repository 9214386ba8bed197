// Times one paint of a text-art element as the canvas makes it while the user drags: effect,
// gradient fill, diffused shadow, 48-point text, at zoom 2. Target: at most 2 ms a paint for
// every effect, so that a card with several text-art elements still drags smoothly, and at most
// 4 ms with the extruded shadow. Every effect is reported, then the other shadows for effect 1.
//
// Then the worst a damaged design can ask for: an extruded shadow with its thickness and both
// offsets at their caps, at zoom 2 (target at most 100 ms) and printed at 300 dpi (at most
// 0.5 s), so that such a file still opens, drags and prints.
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
#include <limits>

namespace {

enum class Shadow { None, Plain, Diffused, Extruded };

struct Case {
    int effect = 1;
    Shadow shadow = Shadow::Diffused;
    int dpi = 96;         // a card printed at more is drawn through a scaled painter at zoom 1
    bool capped = false;  // thickness and shadow offsets at the largest a design may hold
};

// Median milliseconds of one Draw over `paints` paints, in batches so that the clock's own cost
// does not count.
double TimePaint(const Case& c, int paints)
{
    const double scale = c.dpi / 96.0;
    QImage card(QSize(1100, 700) * scale, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.scale(scale, scale);
    Dc dc(painter);

    OutlinedText art;
    const int zoom = c.dpi == 96 ? 2 : 1;
    art._nZoom = zoom;
    art._Properties.Text = QString::fromLatin1(OutlinedText::kCreatorText);
    art._Properties.lf.lfHeight = -MulDiv(48, 96, 72);
    art._Properties.ArtEffect = c.effect;
    art._Properties.bArtGradient = true;
    art._Properties.bArtShadow = c.shadow != Shadow::None;
    art._Properties.bArtDiffusedShadow = c.shadow == Shadow::Diffused;
    art._Properties.bArtExtruded = c.shadow == Shadow::Extruded;
    if (c.capped) {
        art._Properties.ArtShadowThickness = std::numeric_limits<std::int32_t>::max();
        art._Properties.ArtShadowOffsetX = std::numeric_limits<std::int32_t>::max();
        art._Properties.ArtShadowOffsetY = std::numeric_limits<std::int32_t>::max();
    }
    art.m_rect = Rect{40, 40, 40 + 420, 40 + 110};

    art.Layout();
    PaintContext paint;
    paint.zoom = zoom;
    Rect inner;
    for (int i = 0; i < std::min(paints, 5); ++i)  // fonts and caches warm up
        art.Draw(&inner, &dc, true, paint);

    const int batch = std::min(paints, 10);
    const Spread batches = SpreadOf(TimeRuns((paints + batch - 1) / batch, [&] {
        for (int i = 0; i < batch; ++i)
            art.Draw(&inner, &dc, true, paint);
    }));
    return batches.median / batch;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int paints = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    std::printf("text-art paint, \"%s\", 48 pt, zoom 2, gradient on; median of %d paints\n", OutlinedText::kCreatorText,
                paints);
    std::printf("%-34s %10s\n", "case", "ms/paint");
    static const char* names[] = {"0 glow",      "1 outline",      "2 double outline", "3 gradient outline",
                                  "4 fill only", "5 outline only", "6 double glow"};
    double slowestEffect = 0;
    for (int effect = 0; effect <= 6; ++effect) {
        const double ms = TimePaint({effect, Shadow::Diffused}, paints);
        slowestEffect = std::max(slowestEffect, ms);
        std::printf("effect %-27s %10.3f\n", names[effect], ms);
    }
    std::printf("%-34s %10.3f\n", "effect 1, no shadow", TimePaint({1, Shadow::None}, paints));
    std::printf("%-34s %10.3f\n", "effect 1, plain shadow", TimePaint({1, Shadow::Plain}, paints));
    const double extruded = TimePaint({1, Shadow::Extruded}, paints);
    std::printf("%-34s %10.3f\n", "effect 1, extruded shadow", extruded);
    const int damagedPaints = std::max(1, paints / 40);
    const double cappedZoom2 = TimePaint({1, Shadow::Extruded, 96, true}, damagedPaints);
    std::printf("%-34s %10.3f\n", "damaged: extruded at caps, zoom 2", cappedZoom2);
    const double capped300 = TimePaint({1, Shadow::Extruded, 300, true}, damagedPaints);
    std::printf("%-34s %10.3f\n", "damaged: extruded at caps, 300 dpi", capped300);

    std::printf("target: every effect with the diffused shadow at most 2.000 ms: %s\n", Verdict(slowestEffect <= 2.0));
    std::printf("target: the extruded shadow at most 4.000 ms: %s\n", Verdict(extruded <= 4.0));
    std::printf("target: damaged, at most 100 ms at zoom 2 and 500 ms at 300 dpi: %s\n",
                Verdict(cappedZoom2 <= 100.0 && capped300 <= 500.0));
    return 0;
}
