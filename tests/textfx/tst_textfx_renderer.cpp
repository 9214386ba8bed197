// The renderers and shadows: shadow before text and where, measuring with the shadow, the
// shadow configurations, extrusion steps, pixel blending and composition over a background,
// and a diffused shadow drawn finer than the card's pixels.

#include "BoldFont.h"
#include "RecordingGraphics.h"
#include "textfx/OutlineText.h"
#include "textfx/ShadowStrategies.h"
#include "textfx/TextStrategies.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace TextEffects;

namespace {

// A strategy with a fixed measure that writes down how it was called. Its drawing fills a
// 10 x 10 square at the origin in its colour, so it also works on real surfaces.
class FixedStrategy : public ITextStrategy {
public:
    FixedStrategy(PathExtent measure, QStringList* log, QString name)
        : m_measure(measure), m_log(log), m_name(std::move(name))
    {
    }
    std::unique_ptr<ITextStrategy> Duplicate() const override { return nullptr; }

    std::optional<PathExtent> Measure(Graphics*, const GlyphRequest& r, MeasureRule rule) const override
    {
        *m_log << QStringLiteral("%1 measure %2,%3 %4")
                      .arg(m_name)
                      .arg(r.X())
                      .arg(r.Y())
                      .arg(rule == MeasureRule::MinMax ? "min-max" : "from origin");
        if (!m_measureOk)
            return std::nullopt;
        return m_measure;
    }
    bool Draw(Graphics* g, const GlyphRequest& r) override
    {
        static const char* forms[] = {"family-rect", "family-point", "logfont-rect", "logfont-point"};
        *m_log << QStringLiteral("%1 %2 %3,%4 %5x%6")
                      .arg(m_name, forms[r.form])
                      .arg(r.X())
                      .arg(r.Y())
                      .arg(r.layout.width())
                      .arg(r.layout.height());
        QPainterPath square;
        square.addRect(r.X(), r.Y(), 10, 10);
        if (g)
            g->FillPath(square, QBrush(ColorFromArgb(color)));
        return m_drawOk;
    }

    // ARGB with the alpha in the top byte, here opaque blue. The mask test overrides it to control
    // the blue byte it delivers.
    ARGB color = 0xFF0000FF;
    bool m_drawOk = true;
    bool m_measureOk = true;

private:
    PathExtent m_measure;
    QStringList* m_log;
    QString m_name;
};

// Plain ARGB32 rather than the premultiplied format, so translucent values can be stored and read
// back exactly as written.
QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

// A diffused shadow of the text alone, half-transparent black at no offset, on a white card of
// `card` pixels drawn `scale` times finer than the card, as a card is printed at 96 * scale dpi.
QImage DiffusedShadowAlone(const QString& text, int height, int thickness, QSize card, double scale)
{
    QImage image(QSize(qRound(card.width() * scale), qRound(card.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    Graphics g(&painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    OutlineText r;
    SetDiffusedShadow(r, 0x80000000, thickness, 0, 0);
    r.SetShadowEnabled(true);
    // No text strategy: the shadow is all that is drawn.
    r.Draw(&g, GlyphRequest::AtPointLogFont(BoldFont(-height), text, 10, 10));
    return image;
}

}  // namespace

class TestRenderer : public QObject {
    Q_OBJECT

private slots:
    void measuringTakesTheLargerOfTextAndShadow_data();
    void measuringTakesTheLargerOfTextAndShadow();
    void shadowIsDrawnFirstAtTheOffsetInTheCallersForm_data();
    void shadowIsDrawnFirstAtTheOffsetInTheCallersForm();
    void resultIsTheTextsAlone();
    void setShadowAndClearShadow();
    void plainShadowWithoutBackgroundIsItsStrokeOnly();
    void extrusionSteps_data();
    void extrusionSteps();

    void blendPixel_data();
    void blendPixel();
    void compositionTintsTheShadowArea_data();
    void compositionTintsTheShadowArea();
    void faintMaskPixelsCountAsShadow();
    void diffusedShadowDrawnFinerIsTheCardsScaledUp_data();
    void diffusedShadowDrawnFinerIsTheCardsScaledUp();
};

void TestRenderer::measuringTakesTheLargerOfTextAndShadow_data()
{
    QTest::addColumn<QSizeF>("text");
    QTest::addColumn<QSizeF>("shadow");  // before its offset
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QSizeF>("expected");

    QTest::newRow("shadow (110, 38) is lower: text")
        << QSizeF(100, 40) << QSizeF(100, 28) << QPoint(10, 10) << int(UnitPixel) << true << QSizeF(100, 40);
    QTest::newRow("shadow (110, 45) is larger both ways")
        << QSizeF(100, 40) << QSizeF(100, 35) << QPoint(10, 10) << int(UnitPixel) << true << QSizeF(110, 45);
    QTest::newRow("wider text, taller shadow: text")
        << QSizeF(120, 40) << QSizeF(100, 35) << QPoint(10, 10) << int(UnitPixel) << true << QSizeF(120, 40);
    QTest::newRow("offsets in points at 96 dpi")
        << QSizeF(100, 40) << QSizeF(100, 40) << QPoint(3, 6) << int(UnitPoint) << true << QSizeF(104, 48);
    QTest::newRow("disabled shadow is not measured")
        << QSizeF(100, 40) << QSizeF(500, 500) << QPoint(10, 10) << int(UnitPixel) << false << QSizeF(100, 40);
}

void TestRenderer::measuringTakesTheLargerOfTextAndShadow()
{
    QFETCH(QSizeF, text);
    QFETCH(QSizeF, shadow);
    QFETCH(QPoint, offset);
    QFETCH(int, unit);
    QFETCH(bool, enabled);
    QFETCH(QSizeF, expected);

    QStringList log;
    OutlineText r;
    auto textStrategy =
        std::make_unique<FixedStrategy>(PathExtent{1, 2, float(text.width()), float(text.height())}, &log, "text");
    auto shadowStrategy = std::make_unique<FixedStrategy>(
        PathExtent{30, 40, float(shadow.width()), float(shadow.height())}, &log, "shadow");
    FixedStrategy* textMeasure = textStrategy.get();
    FixedStrategy* shadowMeasure = shadowStrategy.get();
    r.textStrategy = std::move(textStrategy);
    r.shadowStrategy = std::move(shadowStrategy);
    r.shadowOffsetX = offset.x();
    r.shadowOffsetY = offset.y();
    r.SetShadowEnabled(enabled);
    RecordingGraphics g;
    g.SetPageUnit(Unit(unit));
    const GlyphRequest request = GlyphRequest::AtPointLogFont(BoldFont(-20), "A", 7, 8);
    const std::optional<PathExtent> m = r.Measure(&g, request, MeasureRule::MinMax);
    QVERIFY(m);
    QCOMPARE(QSizeF(m->width, m->height), expected);
    // The start is always the text's; the shadow is measured at the text's origin, by the same
    // rule.
    QCOMPARE(QPointF(m->startX, m->startY), QPointF(1, 2));
    QStringList expectedLog{"text measure 7,8 min-max"};
    if (enabled)
        expectedLog << "shadow measure 7,8 min-max";
    QCOMPARE(log, expectedLog);

    // A failing measure of either fails the whole.
    shadowMeasure->m_measureOk = false;
    QCOMPARE(bool(r.Measure(&g, request, MeasureRule::FromOrigin)), !enabled);
    textMeasure->m_measureOk = false;
    QVERIFY(!r.Measure(&g, request, MeasureRule::FromOrigin));
}

void TestRenderer::shadowIsDrawnFirstAtTheOffsetInTheCallersForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("expected");

    // The expected lists fix the order as well as the position. With an offset of (5, -4) the
    // shadow lands at 10 + 5 = 15 and 5 - 4 = 1, while the text stays at 10,5. The at-point forms
    // carry an empty layout, logged as 0x0; the rectangle forms keep 80x30, since only the
    // position is shifted.
    QTest::newRow("logfont at point") << int(GlyphRequest::LogFontAtPoint) << true
                                      << QStringList{"shadow logfont-point 15,1 0x0", "text logfont-point 10,5 0x0"};
    QTest::newRow("logfont in rect keeps its size")
        << int(GlyphRequest::LogFontInRect) << true
        << QStringList{"shadow logfont-rect 15,1 80x30", "text logfont-rect 10,5 80x30"};
    QTest::newRow("family at point") << int(GlyphRequest::FamilyAtPoint) << true
                                     << QStringList{"shadow family-point 15,1 0x0", "text family-point 10,5 0x0"};
    QTest::newRow("family in rect") << int(GlyphRequest::FamilyInRect) << true
                                    << QStringList{"shadow family-rect 15,1 80x30", "text family-rect 10,5 80x30"};
    QTest::newRow("disabled: no shadow") << int(GlyphRequest::LogFontAtPoint) << false
                                         << QStringList{"text logfont-point 10,5 0x0"};
}

void TestRenderer::shadowIsDrawnFirstAtTheOffsetInTheCallersForm()
{
    QFETCH(int, form);
    QFETCH(bool, enabled);
    QFETCH(QStringList, expected);

    QStringList log;
    OutlineText r;
    r.textStrategy = std::make_unique<FixedStrategy>(PathExtent{}, &log, "text");
    r.shadowStrategy = std::make_unique<FixedStrategy>(PathExtent{}, &log, "shadow");
    r.shadowOffsetX = 5;
    r.shadowOffsetY = -4;
    r.SetShadowEnabled(enabled);
    RecordingGraphics g;
    const LogFont font = BoldFont(-20);
    const FontFamily family(QStringLiteral("Arial"));
    const QRect box(10, 5, 80, 30);
    GlyphRequest request;
    switch (form) {
    case GlyphRequest::LogFontAtPoint: request = GlyphRequest::AtPointLogFont(font, "A", 10, 5); break;
    case GlyphRequest::LogFontInRect: request = GlyphRequest::InRectLogFont(font, "A", box); break;
    case GlyphRequest::FamilyAtPoint:
        request = GlyphRequest::AtPoint(&family, 0, 20, "A", QPoint(10, 5), nullptr);
        break;
    case GlyphRequest::FamilyInRect: request = GlyphRequest::InRect(&family, 0, 20, "A", box, nullptr); break;
    }
    QVERIFY(r.Draw(&g, request));
    QCOMPARE(log, expected);
}

void TestRenderer::resultIsTheTextsAlone()
{
    QStringList log;
    OutlineText r;
    auto shadow = std::make_unique<FixedStrategy>(PathExtent{}, &log, "shadow");
    shadow->m_drawOk = false;
    r.shadowStrategy = std::move(shadow);
    r.SetShadowEnabled(true);
    RecordingGraphics g;
    const GlyphRequest request = GlyphRequest::AtPointLogFont(BoldFont(-20), "A", 0, 0);

    // No text strategy: false, even though the shadow was drawn.
    QVERIFY(!r.Draw(&g, request));
    QCOMPARE(log, QStringList{"shadow logfont-point 0,0 0x0"});

    // A failing shadow does not stop the text, and the text's result is the result.
    auto text = std::make_unique<FixedStrategy>(PathExtent{}, &log, "text");
    FixedStrategy* textPtr = text.get();
    r.textStrategy = std::move(text);
    QVERIFY(r.Draw(&g, request));
    textPtr->m_drawOk = false;
    QVERIFY(!r.Draw(&g, request));

    r.ClearTextEffect();
    QVERIFY(!r.textStrategy);
}

void TestRenderer::setShadowAndClearShadow()
{
    OutlineText r;
    SetExtrudedShadow(r, 0x80102030, 6, 3, 4);
    r.SetShadowEnabled(true);
    r.diffusedShadow = true;
    const ITextStrategy* oldShadow = r.shadowStrategy.get();

    r.SetShadow(0x40FF0000, 5, -2, 7);
    QVERIFY(r.shadowStrategy.get() != oldShadow);
    auto* shadow = dynamic_cast<TextOutlineStrategy*>(r.shadowStrategy.get());
    auto* mask = dynamic_cast<TextOutlineStrategy*>(r.maskStrategy.get());
    QVERIFY(shadow && mask);
    QVERIFY(shadow->fill.IsSolid());
    QCOMPARE(shadow->fill.Color(), 0x00000000u);
    QCOMPARE(shadow->outlineColor, 0x40FF0000u);
    QCOMPARE(shadow->thickness, 5);
    QCOMPARE(mask->fill.Color(), 0xFFFFFFFFu);
    QCOMPARE(mask->outlineColor, 0x00000000u);
    QCOMPARE(mask->thickness, 0);
    QCOMPARE(r.shadowColor, 0x40FF0000u);
    QCOMPARE(QPoint(r.shadowOffsetX, r.shadowOffsetY), QPoint(-2, 7));
    QVERIFY(!r.diffusedShadow);
    QVERIFY(r.extrudedShadow);  // left as it was
    QCOMPARE(r.diffuseRepeat, 6);
    QVERIFY(r.shadowEnabled);

    r.ClearShadow();
    QVERIFY(!r.shadowStrategy && !r.maskStrategy);
    QCOMPARE(QPoint(r.shadowOffsetX, r.shadowOffsetY), QPoint(-2, 7));
    QCOMPARE(r.shadowColor, 0x40FF0000u);
    QVERIFY(r.shadowEnabled && r.extrudedShadow);
}

void TestRenderer::plainShadowWithoutBackgroundIsItsStrokeOnly()
{
    OutlineText r;
    r.SetOutline(0xFF0000AA, 0xFF00BB00, 3);
    r.SetShadow(0x80000000, 5, 10, 10);
    r.SetShadowEnabled(true);
    RecordingGraphics g;
    QVERIFY(r.Draw(&g, GlyphRequest::AtPointLogFont(BoldFont(-40), "HI", 20, 20)));
    // The shadow's transparent fill leaves its interior alone.
    QCOMPARE(g.Script(), QStringLiteral("S80000000/5 F00000000 Sff00bb00/3 Fff0000aa"));
    QCOMPARE(g.ops[0].bounds, g.ops[2].bounds.translated(10, 10));
}

void TestRenderer::extrusionSteps_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QList<QPoint>>("copies");  // relative to the text, in drawing order

    // The number of copies is the smaller of the two absolute offsets, here 4. The x step is then
    // 6 / 4 = 1.5, so x runs through -6, -4.5, -3 and -1.5, seen in whole pixels as -6, -5, -3 and
    // -2, while y goes down by 1.
    QTest::newRow("(-6, 4): four copies, steps of the smaller offset")
        << QPoint(-6, 4) << QList<QPoint>{{-6, 4}, {-5, 3}, {-3, 2}, {-2, 1}};
    QTest::newRow("(10, 5): from the full offset towards the text")
        << QPoint(10, 5) << QList<QPoint>{{10, 5}, {8, 4}, {6, 3}, {4, 2}, {2, 1}};
    QTest::newRow("(3, 3)") << QPoint(3, 3) << QList<QPoint>{{3, 3}, {2, 2}, {1, 1}};
    // The smaller offset is 0, so there are no copies at all, however large the other one is. Only
    // the text itself remains.
    QTest::newRow("(0, 9): nothing") << QPoint(0, 9) << QList<QPoint>{};
}

void TestRenderer::extrusionSteps()
{
    QFETCH(QPoint, offset);
    QFETCH(QList<QPoint>, copies);

    OutlineText r;
    r.SetFillOnly(0xFF0000AA);
    SetExtrudedShadow(r, 0x80000000, 4, offset.x(), offset.y());
    r.SetShadowEnabled(true);
    RecordingGraphics g;
    QVERIFY(r.Draw(&g, GlyphRequest::AtPointLogFont(BoldFont(-40), "HI", 50, 50)));

    const QRectF text = g.ops.back().bounds;
    QList<QPoint> seen;
    for (const DrawOp& op : g.ops) {
        if (op.kind == DrawOp::Stroke) {
            QCOMPARE(op.width, 4.f);
            QCOMPARE(op.color, 0x80000000u);
            seen << (op.bounds.topLeft() - text.topLeft()).toPoint();
        }
    }
    QCOMPARE(seen, copies);
    QCOMPARE(g.ops.size(), std::size_t(2 * copies.size() + 1));  // each copy stroked and filled, then the text
}

void TestRenderer::blendPixel_data()
{
    QTest::addColumn<uint>("dst");
    QTest::addColumn<uint>("src");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<uint>("expected");

    // The values follow (dst * (255 - alpha) + src * alpha) / 256, cut off to a whole number. For
    // white under black at 128 this is 255 * 127 / 256 = 126, or 7E; blending again gives 126 *
    // 127 / 256 = 62, or 3E.
    QTest::newRow("half black on white") << 0xFFFFFFFFu << 0xFF000000u << 0x80 << 0xFF7E7E7Eu;
    QTest::newRow("second blend") << 0xFF7E7E7Eu << 0xFF000000u << 0x80 << 0xFF3E3E3Eu;
    // Alpha 0 and 255 return one input untouched, alpha byte included. The general sum could not
    // do this: 255 * 255 / 256 gives 254, so even a full blend would darken white.
    QTest::newRow("alpha 0 keeps dst, also its alpha") << 0x12345678u << 0xFF000000u << 0 << 0x12345678u;
    QTest::newRow("alpha 255 is src") << 0xFFFFFFFFu << 0x80112233u << 255 << 0x80112233u;
    // Red is 255 * 191 / 256 = 190 (BE) and blue is 255 * 64 / 256 = 63 (3F). The result is opaque
    // although dst has alpha 0.
    QTest::newRow("channels apart, result opaque") << 0x00FF0000u << 0xFF0000FFu << 0x40 << 0xFFBE003Fu;
}

void TestRenderer::blendPixel()
{
    QFETCH(uint, dst);
    QFETCH(uint, src);
    QFETCH(int, alpha);
    QFETCH(uint, expected);
    // Compared as hexadecimal text so that a failure prints the colours in the notation of the
    // table.
    QCOMPARE(QString::number(BlendPixel(dst, src, alpha), 16), QString::number(expected, 16));
}

void TestRenderer::compositionTintsTheShadowArea_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("thickness");  // also the diffused repeat
    QTest::addColumn<uint>("inside");

    QTest::newRow("plain") << "plain" << 3 << 0xFF7E7E7Eu;
    // A diffused shadow tints once less often than its repeat: 2 gives one blend (7E), 3 gives two
    // (3E), and 1 or 0 give none. The plain and extruded rows blend once whatever their thickness.
    QTest::newRow("diffused, repeat 2: like plain") << "diffused" << 2 << 0xFF7E7E7Eu;
    QTest::newRow("diffused, repeat 3: darker") << "diffused" << 3 << 0xFF3E3E3Eu;
    QTest::newRow("diffused, repeat 1: untinted") << "diffused" << 1 << 0xFFFFFFFFu;
    QTest::newRow("diffused, repeat 0: untinted") << "diffused" << 0 << 0xFFFFFFFFu;
    QTest::newRow("extruded: tinted once") << "extruded" << 3 << 0xFF7E7E7Eu;
}

void TestRenderer::compositionTintsTheShadowArea()
{
    QFETCH(QString, mode);
    QFETCH(int, thickness);
    QFETCH(uint, inside);

    OutlineText r;
    r.SetFillOnly(0xFF0000FF);
    const ARGB s = 0x80000000;
    // Far to the right, so the shadow's glyph is clear of the text.
    if (mode == "plain")
        r.SetShadow(s, thickness, 150, 0);
    else if (mode == "diffused")
        SetDiffusedShadow(r, s, thickness, 150, 0);
    else
        SetExtrudedShadow(r, s, thickness, 150, 1);
    r.SetShadowEnabled(true);
    r.CreateShadowBackground(0xFFFFFFFF, 300, 160);

    QImage target = White(320, 180);
    target.fill(0xFF00FF00u);  // the background image covers this where it lies
    const LogFont font = BoldFont(-120);
    {
        Graphics g(&target);
        QVERIFY(r.Draw(&g, GlyphRequest::AtPointLogFont(font, "I", 10, 10)));
    }
    const QRectF glyph = BuildLogFontPathAtPoint(&font, "I", 10, 10)->controlPointRect();
    const QPoint centre = glyph.center().toPoint();
    QCOMPARE(QString::number(target.pixel(centre + QPoint(150, 0)), 16), QString::number(inside, 16));
    QCOMPARE(target.pixel(centre), 0xFF0000FFu);                  // the text on top
    QCOMPARE(target.pixel(centre + QPoint(75, 0)), 0xFFFFFFFFu);  // background between them
    QCOMPARE(target.pixel(310, 170), 0xFF00FF00u);                // outside the background
}

void TestRenderer::faintMaskPixelsCountAsShadow()
{
    QStringList log;
    FixedStrategy mask(PathExtent{}, &log, "mask");
    mask.color = 0xFF000001;  // blue byte 1: the faintest coverage there is
    QImage target = White(40, 40);
    Graphics g(&target);
    QVERIFY(ComposeShadowOnBackground(&g, GlyphRequest::AtPointLogFont(BoldFont(-20), "A", 5, 5), mask, nullptr,
                                      White(40, 40), {0x80000000, false, 2, false}));
    QCOMPARE(target.pixel(9, 9), 0xFF7E7E7Eu);
    QCOMPARE(target.pixel(20, 20), 0xFFFFFFFFu);
}

void TestRenderer::diffusedShadowDrawnFinerIsTheCardsScaledUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("dpi");
    // The new element's look, printed and on screens at 150 and 200 %.
    QTest::newRow("MEV 48 px, 10 strokes, 300 dpi") << "MEV" << 48 << 10 << 300;
    QTest::newRow("MEV 48 px, 10 strokes, 600 dpi") << "MEV" << 48 << 10 << 600;
    QTest::newRow("MEV 48 px, 10 strokes, 144 dpi") << "MEV" << 48 << 10 << 144;
    QTest::newRow("MEV 64 px, 4 strokes, 192 dpi") << "MEV" << 64 << 4 << 192;
    QTest::newRow("MEV 64 px, 16 strokes, 300 dpi") << "MEV" << 64 << 16 << 300;
    // Strokes up to 75 device pixels wide: a field swept out from the outline.
    QTest::newRow("HOI 160 px, 24 strokes, 300 dpi") << "HOI" << 160 << 24 << 300;
}

// A diffused shadow is strokes one card pixel wider each. Drawn finer than the card's pixels,
// with each stroke's edge fading over one device pixel, their edges lay three device pixels
// apart at 300 dpi: the stack stepped in flat bands and showed bright lines, one or two device
// pixels thin, where it thins out inside the glyphs, which the card's own pixels smooth into a
// soft shade. Drawn finer now, it is the card's own picture scaled up (smoothly, as Qt scales
// images), up to what the finer pixels add at its edges: no more than 0.5 % of its pixels
// differ from that by more than 24 of 255, and no pixel is lighter by more than 64.
void TestRenderer::diffusedShadowDrawnFinerIsTheCardsScaledUp()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(int, thickness);
    QFETCH(int, dpi);
    const QSize card(40 + height * int(text.size()), 40 + height * 3 / 2);
    const QImage fine = DiffusedShadowAlone(text, height, thickness, card, dpi / 96.0);
    const QImage scaled = DiffusedShadowAlone(text, height, thickness, card, 1.0)
                              .scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    int inked = 0, differing = 0, lightest = 0;
    for (int y = 0; y < fine.height(); ++y) {
        const auto* f = reinterpret_cast<const QRgb*>(fine.constScanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < fine.width(); ++x) {
            if (qRed(f[x]) == 255 && qRed(s[x]) == 255)
                continue;
            ++inked;
            const int lighter = qRed(f[x]) - qRed(s[x]);
            differing += qAbs(lighter) > 24;
            lightest = qMax(lightest, lighter);
        }
    }
    QVERIFY(inked > 10000);
    const QString counts =
        QStringLiteral("%1 of %2 pixels differ, lighter by up to %3").arg(differing).arg(inked).arg(lightest);
    QVERIFY2(differing * 200 <= inked, qPrintable(counts));
    QVERIFY2(lightest <= 64, qPrintable(counts));
}

QTEST_MAIN(TestRenderer)
#include "tst_textfx_renderer.moc"
