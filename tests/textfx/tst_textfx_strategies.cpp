// Text strategies: which strokes and fills each effect draws, the gradient colours, measuring
// with its margins and page units, and the glyph outlines the two layout forms deliver.

#include "BoldFont.h"
#include "RecordingGraphics.h"
#include "textfx/ColumnFill.h"
#include "textfx/GlyphPath.h"
#include "textfx/ShadowStrategies.h"
#include "textfx/TextStrategies.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

using namespace TextEffects;

namespace {

// Both letters have an outline, so a request built from this text has something to draw or
// measure. Tests that expect success depend on that: text without an outline makes Draw and
// Measure fail, as emptyTextFailsEveryForm shows.
const QString kText = QStringLiteral("HI");

// The strategy configurations the stroke table draws; colours are distinct per role so the
// script shows which colour went where.
std::unique_ptr<ITextStrategy> MakeStrategy(const QString& name)
{
    // Names are either compared whole or carry their parameters behind a prefix, so a table row
    // such as "glow3" both selects the strategy and sets its width. A new name must not begin with
    // a prefix tested further up, or the earlier branch takes it.
    if (name == "outline") {
        auto s = std::make_unique<TextOutlineStrategy>();
        s->thickness = 3, s->fill = 0xFF0000AA, s->outlineColor = 0xFF00BB00;
        return s;
    }
    // The digits after the four letters become the thickness: "glow3" gives 3, and "glow200" gives
    // the two hundred strokes that layeredStrokesMatchPainterStrokes asks for. The glow colour has
    // alpha 0x80, so strokes laid over each other grow denser.
    if (name.startsWith("glow")) {
        auto s = std::make_unique<TextGlowStrategy>();
        s->thickness = name.mid(4).toInt(), s->fill = 0xFF0000AA, s->glowColor = 0x8000BB00;
        return s;
    }
    // The outer stroke is as wide as both thicknesses together. With 2 and 3 the script expects
    // the outer colour at width 5 first, then the inner colour at width 2 on top of it.
    if (name == "dbloutline") {
        auto s = std::make_unique<TextDblOutlineStrategy>();
        s->fill = 0xFF0000AA, s->innerColor = 0xFF00BB00, s->outerColor = 0xFFCC0000;
        s->thickness1 = 2, s->thickness2 = 3;
        return s;
    }
    // The number in the name is the second thickness, the first stays 2. "dblglow2" therefore
    // glows at widths 2, 3 and 4, and "dblglow0" still glows once at width 2.
    if (name.startsWith("dblglow")) {
        auto s = std::make_unique<TextDblGlowStrategy>();
        s->fill = 0xFF0000AA, s->outlineColor = 0xFF00BB00, s->glowColor = 0xFFCC0000;
        s->thickness1 = 2, s->thickness2 = name.mid(7).toInt();
        return s;
    }
    // The colours are passed with alpha 0, yet the script rows expect them with alpha ff, so these
    // rows also test that SetGradColors makes them opaque.
    if (name.startsWith("grad")) {
        auto s = std::make_unique<TextGradOutlineStrategy>();
        s->fill = 0xFF0000AA;
        s->SetGradColors(0x00FF0000, 0x000000FF);  // alpha forced opaque
        s->thickness = name.mid(4).toInt();
        return s;
    }
    if (name == "fillonly") {
        auto s = std::make_unique<TextNoOutlineStrategy>();
        s->fill = 0xFF0000AA;
        return s;
    }
    // Without the suffix "round" the join flag is false, which
    // strokesUseRoundJoinsExceptOutlineOnly expects to see on the recorded strokes.
    if (name.startsWith("onlyoutline")) {
        auto s = std::make_unique<TextOnlyOutlineStrategy>();
        s->outlineColor = 0xFF00BB00, s->thickness = 5, s->roundJoin = name.endsWith("round");
        return s;
    }
    // Exactly one digit is read after the prefix, because toInt() on "6once" would fail and give
    // 0. A thickness of 10 or more can't be written this way. The suffix "once" sets fillOnce
    // separately.
    if (name.startsWith("diffused")) {
        auto s = std::make_unique<DiffusedShadowStrategy>();
        s->fill = 0x40000000, s->outlineColor = 0x80111111;
        s->thickness = name.mid(8, 1).toInt();
        s->fillOnce = name.endsWith("once");
        return s;
    }
    // One offset is 0 and the other is not, so the row tests that a zero in a single direction is
    // enough for the extrusion to draw nothing.
    if (name == "extrude0") {
        auto s = std::make_unique<ExtrudeStrategy>();
        s->offsetX = 0, s->offsetY = 7;
        return s;
    }
    // An unknown name gives null, so a misspelt row stops at the QVERIFY in strokesAndFills before
    // the strategy is used.
    return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data
// appended, if there is one, to get its rows. Renaming a test therefore means renaming its table
// too. The class has no fields: each test builds its own fonts, strategies and surfaces, so the
// tests don't depend on the order in which they run.
class TestTextStrategies : public QObject {
    Q_OBJECT

private slots:
    void strokesAndFills_data();
    void strokesAndFills();
    void strokesUseRoundJoinsExceptOutlineOnly_data();
    void strokesUseRoundJoinsExceptOutlineOnly();
    void brushFormFillsWithItsBrushAndDuplicateOwnsACopy();

    void interpolateColor_data();
    void interpolateColor();

    void emptyTextFailsEveryForm();
    void measuringNeedsGraphicsAndAPageUnitWithASize();
    void measuringMarginFollowsThePageUnit_data();
    void measuringMarginFollowsThePageUnit();
    void extentFromOriginAndMinMaxExtent_data();
    void extentFromOriginAndMinMaxExtent();

    void appendGdiPath_data();
    void appendGdiPath();

    void logFontAtPointStartsAtTheCellTop();
    void logFontHeightSignChoosesEmOrCell();
    void logFontInRectCentresEachLineFromTheTop();
    void familyFormsAlignInTheirBox_data();
    void familyFormsAlignInTheirBox();
    void faceFallbacks_data();
    void faceFallbacks();

    void fillOnlyFillsAndOutlineOnlyLeavesTheInterior();
    void layeredStrokesMatchPainterStrokes_data();
    void layeredStrokesMatchPainterStrokes();
    void miterJoinsAreThePaintersUnlessTheOutlineIsTooLong_data();
    void miterJoinsAreThePaintersUnlessTheOutlineIsTooLong();
    void anExtrusionOverAFieldCutToTheTargetIsEachCopyOnItsOwn_data();
    void anExtrusionOverAFieldCutToTheTargetIsEachCopyOnItsOwn();
    void softStrokesOnThePaintersOwnPixelsArePlainStrokes_data();
    void softStrokesOnThePaintersOwnPixelsArePlainStrokes();
    void softStrokesOverEarlierStrokesAreAsIfDrawnAfterThem();
    void columnsDrawThePaintersOwnPixels_data();
    void columnsDrawThePaintersOwnPixels();
};

void TestTextStrategies::strokesAndFills_data()
{
    QTest::addColumn<QString>("strategy");
    // The expected drawing in order, separated by spaces: S is a stroke with its ARGB colour in
    // hex and its width after the slash, F is a fill with its colour. Order matters, because what
    // comes later covers what came before.
    QTest::addColumn<QString>("script");

    QTest::newRow("outline") << "outline"
                             << "Sff00bb00/3 Fff0000aa";
    QTest::newRow("glow 0 draws only the fill") << "glow0"
                                                << "Fff0000aa";
    QTest::newRow("glow 3 strokes 1 to 3") << "glow3"
                                           << "S8000bb00/1 S8000bb00/2 S8000bb00/3 Fff0000aa";
    QTest::newRow("double outline: outer wide, inner narrow") << "dbloutline"
                                                              << "Sffcc0000/5 Sff00bb00/2 Fff0000aa";
    QTest::newRow("double glow from t1 to t1+t2, then the outline")
        << "dblglow2"
        << "Sffcc0000/2 Sffcc0000/3 Sffcc0000/4 Sff00bb00/2 Fff0000aa";
    QTest::newRow("double glow with t2 0: one glow of t1 under the outline") << "dblglow0"
                                                                             << "Sffcc0000/2 Sff00bb00/2 Fff0000aa";
    QTest::newRow("gradient outline 1: only colour 2") << "grad1"
                                                       << "Sff0000ff/1 Fff0000aa";
    QTest::newRow("gradient outline 2: colour 2 wide, colour 1 narrow") << "grad2"
                                                                        << "Sff0000ff/2 Sffff0000/1 Fff0000aa";
    // The middle colours come from InterpolateColor with a maximum of 4. At width 3, 255 * 3 / 4
    // is 191 after truncation, so blue rises to 191 (bf) and red falls to 255 - 191 = 64 (40). At
    // width 2 the step is 127, giving 80 and 7f.
    QTest::newRow("gradient outline 4 steps inwards widest first")
        << "grad4"
        << "Sff0000ff/4 Sff4000bf/3 Sff80007f/2 Sffff0000/1 Fff0000aa";
    QTest::newRow("fill only") << "fillonly"
                               << "Fff0000aa";
    QTest::newRow("outline only never fills") << "onlyoutline"
                                              << "Sff00bb00/5";
    QTest::newRow("diffused 0 once: one fill, no stroke") << "diffused0once"
                                                          << "F40000000";
    // Without fillOnce there are as many fills as strokes. The fill has alpha 0x40, about a
    // quarter, so three of them cover about 58 % (1 - 0.75 cubed) where a single one would cover
    // 25 %.
    QTest::newRow("diffused 3 fills three times")
        << "diffused3"
        << "S80111111/1 S80111111/2 S80111111/3 F40000000 F40000000 F40000000";
    QTest::newRow("extrusion with an offset of 0 draws nothing") << "extrude0"
                                                                 << "";
}

void TestTextStrategies::strokesAndFills()
{
    QFETCH(QString, strategy);
    QFETCH(QString, script);
    std::unique_ptr<ITextStrategy> s = MakeStrategy(strategy);
    QVERIFY(s);
    const LogFont font = BoldFont(-40);

    RecordingGraphics g;
    // Draw must succeed in each row, including the extrusion with offset 0: having nothing to draw
    // for this effect is a success, unlike text without an outline.
    QVERIFY(s->Draw(&g, GlyphRequest::AtPointLogFont(font, kText, 10, 10)));
    QCOMPARE(g.Script(), script);

    // Every form draws the same effect.
    RecordingGraphics inRect;
    // A new recorder is used for each request form, so that each script holds the operations of
    // one draw and can be compared with the same expected text.
    QVERIFY(s->Draw(&inRect, GlyphRequest::InRectLogFont(font, kText, QRect(0, 0, 300, 100))));
    QCOMPARE(inRect.Script(), script);
    // The family is handed over by pointer, so it lives in a local that outlasts the draw.
    const FontFamily family(QStringLiteral("Liberation Sans"));
    RecordingGraphics atPoint;
    QVERIFY(s->Draw(&atPoint, GlyphRequest::AtPoint(&family, FontStyleBold, 40, kText, QPoint(5, 5), nullptr)));
    QCOMPARE(atPoint.Script(), script);
}

void TestTextStrategies::strokesUseRoundJoinsExceptOutlineOnly_data()
{
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<bool>("round");
    QTest::newRow("outline") << "outline" << true;
    QTest::newRow("glow") << "glow3" << true;
    QTest::newRow("double glow") << "dblglow2" << true;
    QTest::newRow("gradient") << "grad4" << true;
    QTest::newRow("outline only, miter") << "onlyoutline" << false;
    QTest::newRow("outline only, round asked") << "onlyoutline round" << true;
}

void TestTextStrategies::strokesUseRoundJoinsExceptOutlineOnly()
{
    QFETCH(QString, strategy);
    QFETCH(bool, round);
    const LogFont font = BoldFont(-40);
    RecordingGraphics g;
    MakeStrategy(strategy)->Draw(&g, GlyphRequest::AtPointLogFont(font, kText, 0, 0));
    // Without this check a draw that recorded nothing would pass, because the loop below would
    // have no stroke to compare.
    QVERIFY(!g.ops.empty());
    for (const DrawOp& op : g.ops) {
        // Fills are passed over, since a join style means nothing for them.
        if (op.kind == DrawOp::Stroke)
            QCOMPARE(op.roundJoin, round);
    }
}

void TestTextStrategies::brushFormFillsWithItsBrushAndDuplicateOwnsACopy()
{
    const LogFont font = BoldFont(-40);
    // Declared outside the block so that the copy outlives the strategy it was made from. A copy
    // that merely pointed at the original's brush would be left with a dangling reference when it
    // draws.
    std::unique_ptr<ITextStrategy> copy;
    {
        TextOutlineStrategy s;
        s.fill = QBrush(QLinearGradient(0, 0, 0, 10));
        copy = s.Duplicate();
    }  // the original and its brush are gone
    RecordingGraphics g;
    QVERIFY(copy->Draw(&g, GlyphRequest::AtPointLogFont(font, kText, 0, 0)));
    // The outline strategy strokes first and fills last, so the last recorded operation is the
    // fill, and it is the one that must carry the gradient brush.
    QCOMPARE(g.ops.back().kind, DrawOp::Fill);
    QCOMPARE(g.ops.back().brushStyle, Qt::LinearGradientPattern);
}

void TestTextStrategies::interpolateColor_data()
{
    QTest::addColumn<uint>("c1");
    QTest::addColumn<uint>("c2");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("w");
    QTest::addColumn<uint>("expected");

    // Each channel moves from colour 1 towards colour 2 by difference * w / max, truncated: green
    // goes from 0 by 255 * 2 / 4 = 127 (7F), while red has no difference and stays FF.
    QTest::newRow("equal red stays, green rises") << 0xFFFF0000u << 0xFFFFFF00u << 4 << 2 << 0xFFFF7F00u;
    // The step is truncated, not the result: 255 * 2 / 3 is 170, and 255 - 170 leaves 85, which is
    // 0x55.
    QTest::newRow("falling channel truncates") << 0xFF00FF00u << 0xFF000000u << 3 << 2 << 0xFF005500u;
    QTest::newRow("widest stroke is colour 2") << 0xFF102030u << 0xFFA0B0C0u << 5 << 5 << 0xFFA0B0C0u;
    // Width 1 is both the narrowest and the widest stroke here, and the widest wins. A check for
    // width 1 that came before the check against the maximum would return colour 1 and break the
    // gradient outline of thickness 1.
    QTest::newRow("max 1 gives colour 2 first") << 0xFF102030u << 0xFFA0B0C0u << 1 << 1 << 0xFFA0B0C0u;
    // At the ends a colour comes back unchanged, its alpha of 0x10 included. Between the ends the
    // result is opaque, as the row "in between is opaque" expects.
    QTest::newRow("width 1 is colour 1") << 0x10102030u << 0xFFA0B0C0u << 5 << 1 << 0x10102030u;
    QTest::newRow("width 0 is colour 1") << 0xFF102030u << 0xFFA0B0C0u << 5 << 0 << 0xFF102030u;
    QTest::newRow("in between is opaque") << 0x00000000u << 0x00FFFFFFu << 4 << 3 << 0xFFBFBFBFu;
    QTest::newRow("max 0 does not divide by zero") << 0xFF000000u << 0xFFFFFFFFu << 0 << 2 << 0xFFFFFFFFu;
}

void TestTextStrategies::interpolateColor()
{
    QFETCH(uint, c1);
    QFETCH(uint, c2);
    QFETCH(int, max);
    QFETCH(int, w);
    QFETCH(uint, expected);
    // Compared as hex text so that a failure prints the two colours in a readable form instead of
    // as large decimal numbers.
    QCOMPARE(QString::number(InterpolateColor(c1, c2, max, w), 16), QString::number(expected, 16));
}

void TestTextStrategies::emptyTextFailsEveryForm()
{
    TextOutlineStrategy s;
    const LogFont font = BoldFont(-40);
    const FontFamily family(QStringLiteral("Liberation Sans"));
    const QRect box(0, 0, 100, 100);
    RecordingGraphics g;
    // A null string has no glyphs at all, while blanks have glyphs that advance the pen but have
    // no outline. Both must be refused, so a check for an empty string alone would not be enough.
    for (const QString& text : {QString(), QStringLiteral("   ")}) {
        for (const GlyphRequest& request :
             {GlyphRequest::AtPointLogFont(font, text, 0, 0), GlyphRequest::InRectLogFont(font, text, box),
              GlyphRequest::AtPoint(&family, 0, 20, text, QPoint(), nullptr),
              GlyphRequest::InRect(&family, 0, 20, text, box, nullptr)}) {
            QVERIFY(!s.Draw(&g, request));
            QVERIFY(!s.Measure(&g, request, MeasureRule::FromOrigin));
            QVERIFY(!s.Measure(&g, request, MeasureRule::MinMax));
        }
    }
    // The one recorder served the four request forms for both texts, so this single check covers
    // eight failed draws: a refused request must not leave a stroke or fill behind.
    QVERIFY(g.ops.empty());
}

void TestTextStrategies::measuringNeedsGraphicsAndAPageUnitWithASize()
{
    TextOutlineStrategy s;
    const GlyphRequest request = GlyphRequest::AtPointLogFont(BoldFont(-40), kText, 0, 0);
    QVERIFY(!s.Measure(nullptr, request, MeasureRule::FromOrigin));
    RecordingGraphics g;
    // The margin and the extent are converted from page units to pixels, which needs a unit with a
    // known size. World units have none, and neither has a number that is merely cast to Unit, as
    // below.
    g.SetPageUnit(UnitWorld);
    QVERIFY(!s.Measure(&g, request, MeasureRule::FromOrigin));
    g.SetPageUnit(Unit(9));
    QVERIFY(!s.Measure(&g, request, MeasureRule::FromOrigin));
    // The same recorder and request now succeed, which shows that the failures above came from the
    // page unit and nothing else.
    g.SetPageUnit(UnitPixel);
    QVERIFY(s.Measure(&g, request, MeasureRule::FromOrigin));
    // Drawing without a surface fails without touching anything.
    QVERIFY(!s.Draw(nullptr, request));
}

void TestTextStrategies::measuringMarginFollowsThePageUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("dpi");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<float>("scale");   // page units to pixels
    QTest::addColumn<float>("margin");  // in pixels

    QTest::newRow("pixel") << int(UnitPixel) << 96.f << 3 << 1.f << 3.f;
    // The resolution is 300 dpi but the scale stays 1: display units count as pixels here whatever
    // the device's resolution, so 3 units give a margin of 3 pixels.
    QTest::newRow("display") << int(UnitDisplay) << 300.f << 3 << 1.f << 3.f;
    // A point is 1/72 inch, so at 96 dpi 3 points are 3 * 96 / 72 = 4 pixels. The rows below
    // follow the same pattern: 2 inches * 96 = 192, 6 document units * 150 / 300 = 3, and 1 mm *
    // 254 / 25.4 = 10.
    QTest::newRow("point at 96 dpi") << int(UnitPoint) << 96.f << 3 << 96.f / 72.f << 4.f;
    QTest::newRow("inch at 96 dpi") << int(UnitInch) << 96.f << 2 << 96.f << 192.f;
    QTest::newRow("document at 150 dpi") << int(UnitDocument) << 150.f << 6 << 0.5f << 3.f;
    QTest::newRow("millimetre at 254 dpi") << int(UnitMillimeter) << 254.f << 1 << 10.f << 10.f;
}

void TestTextStrategies::measuringMarginFollowsThePageUnit()
{
    QFETCH(int, unit);
    QFETCH(float, dpi);
    QFETCH(int, thickness);
    QFETCH(float, scale);
    QFETCH(float, margin);

    const LogFont font = BoldFont(-40);
    RecordingGraphics g;
    g.SetPageUnit(Unit(unit));
    g.SetDpi(dpi, dpi);
    // The fill-only strategy has no outline and so no margin, which makes it the base the others
    // are compared with. The double outline gets the same value for both thicknesses, so its
    // margin must be twice the single one.
    TextNoOutlineStrategy plain;
    TextOutlineStrategy outlined;
    outlined.thickness = thickness;
    TextDblOutlineStrategy dbl;
    dbl.thickness1 = thickness;
    dbl.thickness2 = thickness;

    const GlyphRequest request = GlyphRequest::AtPointLogFont(font, kText, 10, 20);
    const std::optional<PathExtent> m0 = plain.Measure(&g, request, MeasureRule::FromOrigin);
    const std::optional<PathExtent> m1 = outlined.Measure(&g, request, MeasureRule::FromOrigin);
    const std::optional<PathExtent> m2 = dbl.Measure(&g, request, MeasureRule::FromOrigin);
    // A failed measurement is an empty optional, so the three results are checked before they are
    // dereferenced below.
    QVERIFY(m0 && m1 && m2);

    // The margin is added once, to width and height alike.
    QCOMPARE(m1->width - m0->width, margin);
    QCOMPARE(m1->height - m0->height, margin);
    QCOMPARE(m2->width - m0->width, 2 * margin);
    // The margin widens the extent but doesn't move its start: startX is the same with and without
    // an outline.
    QCOMPARE(m1->startX, m0->startX);

    // The extent itself is converted too: compare with the outline in page units.
    const QPainterPath path = *BuildLogFontPathAtPoint(&font, kText, 10, 20);
    const QRectF r = path.controlPointRect();
    // From the origin, the width runs from the requested x of 10 to the right edge of the outline,
    // not from its left edge. The tolerance is multiplied by the scale too, so it stays at a
    // hundredth of a page unit in each row.
    QVERIFY(qAbs(m0->width - float(r.right() - 10) * scale) < 0.01f * scale);
    QVERIFY(qAbs(m0->height - float(r.bottom() - 20) * scale) < 0.01f * scale);
    QVERIFY(qAbs(m0->startY - float(r.top()) * scale) < 0.01f * scale);
    // The min-max rule takes the outline's own width, less the origin.
    const std::optional<PathExtent> own = plain.Measure(&g, request, MeasureRule::MinMax);
    QVERIFY(own);
    // This rule subtracts the origin from the outline's own size, not from its right or bottom
    // edge. An outline 68 wide drawn at x = 10 therefore measures 58, as in the first row of
    // extentFromOriginAndMinMaxExtent.
    QVERIFY(qAbs(own->width - float(r.width() - 10) * scale) < 0.01f * scale);
    QVERIFY(qAbs(own->height - float(r.height() - 20) * scale) < 0.01f * scale);
}

void TestTextStrategies::extentFromOriginAndMinMaxExtent_data()
{
    QTest::addColumn<QRectF>("span");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("fromOrigin");  // startX, startY, width, height
    QTest::addColumn<QRectF>("minMax");

    // From the origin: 80 - 10 = 70 wide and 60 - 20 = 40 high. Min-max: the span is 68 by 35,
    // less the origin 58 by 15. Both report the span's own top-left corner as the start.
    QTest::newRow("x 12 to 80 at (10, 20)") << QRectF(QPointF(12, 25), QPointF(80, 60)) << QPointF(10, 20)
                                            << QRectF(12, 25, 70, 40) << QRectF(12, 25, 58, 15);
    // With the origin at 0 the right edge alone would give a width of 30. The part left of 0 adds
    // its 5, making 35, and the 2 above 0 make the height 12 instead of 10.
    QTest::newRow("reaching left of 0 widens it") << QRectF(QPointF(-5, -2), QPointF(30, 10)) << QPointF(0, 0)
                                                  << QRectF(-5, -2, 35, 12) << QRectF(-5, -2, 35, 12);
}

void TestTextStrategies::extentFromOriginAndMinMaxExtent()
{
    QFETCH(QRectF, span);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, fromOrigin);
    QFETCH(QRectF, minMax);

    // A curve whose control points reach the span: control points count, not the curve.
    QPainterPath path;
    path.moveTo(span.left(), span.center().y());
    // The two control points sit on opposite corners of the span and the ends at half height, so
    // controlPointRect() is exactly the span although the curve never reaches its top or bottom.
    path.cubicTo(span.topLeft(), span.bottomRight(), QPointF(span.right(), span.center().y()));
    path.lineTo(span.center().x(), span.top());

    const PathExtent a = PathExtentFromOrigin(path.controlPointRect(), float(origin.x()), float(origin.y()));
    QCOMPARE(QRectF(a.startX, a.startY, a.width, a.height), fromOrigin);
    const PathExtent b = PathMinMaxExtent(path.controlPointRect(), float(origin.x()), float(origin.y()));
    QCOMPARE(QRectF(b.startX, b.startY, b.width, b.height), minMax);
}

void TestTextStrategies::appendGdiPath_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    // One type for each point: 6 starts a figure, 2 draws a line to the point, and 4 marks a curve
    // point, three of which make one curve. Adding 1 closes the figure, hence 3 for a closing line
    // and 5 for a closing curve point.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("elements");  // M, L, C (with its two data points as c c)

    // Three points give four elements, because closing a figure adds a line back to its first
    // point.
    QTest::newRow("closed triangle") << QList<QPoint>{{0, 0}, {10, 0}, {10, 10}} << QList<int>{6, 2, 3} << "M L L L";
    QTest::newRow("a move closes the open figure before it")
        << QList<QPoint>{{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}} << QList<int>{6, 2, 2, 6, 2} << "M L L L M L L";
    // The closing mark sits on the first of the three curve points, yet the closing line must come
    // after the whole curve. Closing as soon as the mark is read would cut the curve apart.
    QTest::newRow("curve, closed on its first point")
        << QList<QPoint>{{0, 0}, {5, 5}, {10, 5}, {10, 0}} << QList<int>{6, 5, 4, 4} << "M C c c L";
    QTest::newRow("curve, closed on its last point as GDI marks it")
        << QList<QPoint>{{0, 0}, {5, 5}, {10, 5}, {10, 0}} << QList<int>{6, 4, 4, 5} << "M C c c L";
    QTest::newRow("an open last figure is led back to its start")
        << QList<QPoint>{{0, 0}, {10, 0}, {10, 10}} << QList<int>{6, 2, 2} << "M L L L";
    // The point that belongs to an unknown type is skipped along with it, so (99, 99) must not
    // turn up in the path and the points after it stay matched with their types.
    QTest::newRow("unknown type bytes are skipped")
        << QList<QPoint>{{0, 0}, {99, 99}, {10, 0}, {10, 10}} << QList<int>{6, 0x40, 2, 3} << "M L L L";
    // Two curve points are one short of a curve and are dropped. The second L is not one of them:
    // it is the line that leads the open figure back to its start.
    QTest::newRow("a curve cut short adds nothing")
        << QList<QPoint>{{0, 0}, {10, 0}, {5, 5}, {6, 6}} << QList<int>{6, 2, 4, 4} << "M L L";
}

void TestTextStrategies::appendGdiPath()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<int>, types);
    QFETCH(QString, elements);

    // The table holds plain integers because they are easy to list in a row. AppendGdiPath reads
    // one byte per point, so they are narrowed here, and both arrays must have the same length.
    std::vector<std::uint8_t> typeBytes(types.begin(), types.end());
    QPainterPath path;
    AppendGdiPath(path, points.constData(), typeBytes.data(), int(points.size()));

    QStringList seen;
    for (int i = 0; i < path.elementCount(); ++i) {
        switch (path.elementAt(i).type) {
        case QPainterPath::MoveToElement: seen << "M"; break;
        case QPainterPath::LineToElement: seen << "L"; break;
        case QPainterPath::CurveToElement: seen << "C"; break;
        case QPainterPath::CurveToDataElement: seen << "c"; break;
        }
    }
    QCOMPARE(seen.join(' '), elements);
    // Every figure ends where it started.
    QPointF start;
    // A move marks the start of a new figure, so the element before it is the last one of the
    // previous figure and must equal that figure's start. The very first move has nothing before
    // it.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                QCOMPARE(QPointF(path.elementAt(i - 1)), start);
            start = e;
        }
    }
    // No move follows the last figure, so the loop never checks its end and it is compared here.
    QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)), start);
}

void TestTextStrategies::logFontAtPointStartsAtTheCellTop()
{
    const LogFont font = BoldFont(-100);
    const std::optional<LogFontFace> face = ResolveLogFont(font);
    QVERIFY(face);
    const std::optional<QPainterPath> path = BuildLogFontPathAtPoint(&font, QStringLiteral("H"), 30, 40);
    QVERIFY(path);
    // The LOGFONT forms fill by winding, while familyFormsAlignInTheirBox expects the odd-even
    // rule of the family forms. The two differ where contours overlap, so the rule is part of what
    // each form must deliver.
    QCOMPARE(path->fillRule(), Qt::WindingFill);
    const QRectF r = path->controlPointRect();
    // "H" sits on the baseline, one ascent below the cell top, and starts just right of x.
    QVERIFY2(qAbs(r.bottom() - (40 + face->ascent)) < 0.5, qPrintable(QString::number(r.bottom())));
    QVERIFY(r.left() > 30 && r.left() < 40);
    // Cap height of a sans face is about 0.72 em.
    QVERIFY(r.height() > 65 && r.height() < 78);
}

void TestTextStrategies::logFontHeightSignChoosesEmOrCell()
{
    // A negative height is the em, a positive one the cell: ascent + descent.
    const std::optional<LogFontFace> cell = ResolveLogFont(BoldFont(48));
    QVERIFY(cell);
    QVERIFY(qAbs(cell->lineHeight - 48.0) < 0.05);
    const std::optional<LogFontFace> em = ResolveLogFont(BoldFont(-48));
    QVERIFY(em);
    // With a height of -48 the em is 48 pixels, and ascent plus descent come to more than that. If
    // the sign were ignored, the line height would be 48 as in the case above.
    QVERIFY(em->lineHeight > 50);
    // Fractional em sizes are honoured, not rounded to whole pixels.
    const LogFont f47 = BoldFont(-47), f48 = BoldFont(-48);
    const QRectF a = BuildLogFontPathAtPoint(&f47, QStringLiteral("H"), 0, 0)->controlPointRect();
    const QRectF b = BuildLogFontPathAtPoint(&f48, QStringLiteral("H"), 0, 0)->controlPointRect();
    // Doubling or rounding errors show up in the ratio: one pixel more or less in a capital some
    // 34 pixels high would move it by about 0.03, far beyond the tolerance of 0.002.
    QVERIFY(qAbs(b.height() / a.height() - 48.0 / 47.0) < 0.002);
}

void TestTextStrategies::logFontInRectCentresEachLineFromTheTop()
{
    const LogFont font = BoldFont(-40);
    const std::optional<LogFontFace> face = ResolveLogFont(font);
    const QRect box(100, 50, 400, 20);  // shorter than the text: lines still run down from the top

    const QRectF one = BuildLogFontPathInRect(&font, QStringLiteral("HH"), box)->controlPointRect();
    // QRect::center() works with whole pixels and the last column inside the box: for 100 to 499
    // it gives 299, although the true middle is 300. The 0.5 makes up for half of that and the
    // tolerance takes the rest.
    QVERIFY(qAbs(one.center().x() - box.center().x() - 0.5) < 1.0);

    // Lines break at line breaks only, CR LF counting once; each is centred on its own.
    const std::optional<QPainterPath> two = BuildLogFontPathInRect(&font, QStringLiteral("HHHH\r\nH"), box);
    QVERIFY(two);
    QCOMPARE(two->fillRule(), Qt::WindingFill);
    const QRectF all = two->controlPointRect();
    // Exactly one line height is expected between the last lines of the two texts. Had CR and LF
    // each broken the line, the lower H would stand two line heights down.
    QVERIFY(qAbs(all.bottom() - (one.bottom() + face->lineHeight)) < 0.5);
    QVERIFY(qAbs(all.center().x() - one.center().x()) < 1.0);
    // The longer line decides the width, so four letters must come out nearly twice as wide as
    // two. This would fail if the text had been squeezed to the box or broken elsewhere.
    QVERIFY(all.width() > 1.8 * one.width());

    // A long line is not wrapped, however narrow the rectangle.
    const QRectF wide =
        BuildLogFontPathInRect(&font, QStringLiteral("HH HH HH"), QRect(0, 0, 10, 10))->controlPointRect();
    // A second line would add a whole line height, so an outline lower than one line height proves
    // that the text stayed on a single line.
    QVERIFY(wide.height() < face->lineHeight);
}

void TestTextStrategies::familyFormsAlignInTheirBox_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("lineAlignment");
    // Only 0.5 is used as a real fraction. The values -1 and 2 merely tell the test which check to
    // make: a negative one for the near edges, the other for the far edges.
    QTest::addColumn<QPointF>("expectedCentre");  // as a fraction of the 400 x 200 box

    QTest::newRow("near near") << 0 << 0 << QPointF(-1, -1);
    QTest::newRow("centre centre") << 1 << 1 << QPointF(0.5, 0.5);
    QTest::newRow("far far") << 2 << 2 << QPointF(2, 2);
}

void TestTextStrategies::familyFormsAlignInTheirBox()
{
    QFETCH(int, alignment);
    QFETCH(int, lineAlignment);
    QFETCH(QPointF, expectedCentre);

    const FontFamily family(QStringLiteral("Arial"));
    // The face goes by a name that the fallback table resolves to another one. Availability is
    // checked first, since a family that isn't available builds no path and the failure would then
    // look like one of alignment.
    QVERIFY(family.IsAvailable());
    StringFormat format;
    format.alignment = StringAlignment(alignment);
    format.lineAlignment = StringAlignment(lineAlignment);
    const QRect box(10, 20, 400, 200);
    const std::optional<QPainterPath> path = BuildFamilyPath(&family, FontStyleBold, 40, kText, box, &format);
    QVERIFY(path);
    QCOMPARE(path->fillRule(), Qt::OddEvenFill);
    const QRectF r = path->controlPointRect();
    // This also makes the edge checks below work: with the outline inside the box the distances to
    // its edges can't be notably negative, so an upper limit on them is enough.
    QVERIFY(box.contains(r.toRect()));
    if (expectedCentre.x() == 0.5) {
        QVERIFY(qAbs(r.center().x() - (box.x() + 200)) < 4);
        // The vertical tolerance is wider than the horizontal one because capitals leave the room
        // for descenders below them empty, so their middle doesn't match the middle of the line.
        QVERIFY(qAbs(r.center().y() - (box.y() + 100)) < 12);
    } else if (expectedCentre.x() < 0) {
        QVERIFY(r.left() - box.left() < 8 && r.top() - box.top() < 20);
    } else {
        // QRect::right() and bottom() name the last pixel inside, 409 and 219 for this box. Adding
        // 1 gives the true edges, 410 and 220.
        QVERIFY(box.right() + 1 - r.right() < 8 && box.bottom() + 1 - r.bottom() < 20);
    }
}

void TestTextStrategies::faceFallbacks_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("rounded face falls back") << "Arial Rounded MT"
                                             << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("installed face stays") << "Liberation Serif"
                                          << "Liberation Serif";
    QTest::newRow("no face") << ""
                             << "Liberation Sans";
}

void TestTextStrategies::faceFallbacks()
{
    QFETCH(QString, face);
    QFETCH(QString, resolved);
    QCOMPARE(ResolveFaceName(face), resolved);
    // QFontInfo reports the font that was really matched, whereas QFont::family() would just
    // repeat the requested name. The test therefore needs the Liberation fonts to be installed.
    QCOMPARE(QFontInfo(ResolveLogFont(BoldFont(-20, face))->font).family(), resolved);

    // A family that exists nowhere builds nothing in the family forms.
    const FontFamily missing(QStringLiteral("No Such Family 123"));
    QVERIFY(!missing.IsAvailable());
    TextOutlineStrategy s;
    RecordingGraphics g;
    QVERIFY(!s.Draw(&g, GlyphRequest::AtPoint(&missing, 0, 20, kText, QPoint(), nullptr)));
    QVERIFY(!s.Draw(&g, GlyphRequest::AtPoint(nullptr, 0, 20, kText, QPoint(), nullptr)));
}

void TestTextStrategies::fillOnlyFillsAndOutlineOnlyLeavesTheInterior()
{
    // The letter is large so that its stem is wide: the outline is 8 pixels thick and reaches 4
    // pixels inwards from each side, and the middle of the stem must still be clear of it.
    const LogFont font = BoldFont(-120);
    const QRectF h = BuildLogFontPathAtPoint(&font, QStringLiteral("I"), 20, 10)->controlPointRect();
    // The middle of the stem, and a point 2 pixels outside its left edge.
    const QPoint inside(int(h.center().x()), int(h.center().y()));
    // Cutting the edge to a whole pixel and taking 2 off puts the sampled pixel between 1 and 3
    // pixels outside the stem. That lies within the 4 pixels the stroke reaches outwards, so the
    // outline must cover it and the fill must not.
    const QPoint outside(int(h.left()) - 2, int(h.center().y()));

    auto render = [&](ITextStrategy& s) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        Graphics g(&image);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        s.Draw(&g, GlyphRequest::AtPointLogFont(font, QStringLiteral("I"), 20, 10));
        return image;
    };
    TextNoOutlineStrategy fill;
    fill.fill = 0xFF0000FF;
    TextOnlyOutlineStrategy outline;
    outline.outlineColor = 0xFFFF0000;
    outline.thickness = 8;

    const QImage filled = render(fill);
    // Both sample points lie away from the antialiased edges and the colours are opaque, so the
    // pixels can be compared exactly.
    QCOMPARE(filled.pixel(inside), 0xFF0000FFu);
    QCOMPARE(filled.pixel(outside), 0xFFFFFFFFu);
    const QImage outlined = render(outline);
    QCOMPARE(outlined.pixel(inside), 0xFFFFFFFFu);
    QCOMPARE(outlined.pixel(outside), 0xFFFF0000u);
}

void TestTextStrategies::layeredStrokesMatchPainterStrokes_data()
{
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QPoint>("painterOffset");
    QTest::addColumn<double>("painterScale");
    QTest::addColumn<double>("stretch");  // how much more the painter scales down than across
    QTest::addColumn<bool>("exact");      // the painter's own pixels, bit for bit
    QTest::newRow("translucent glow piles up") << "glow6" << QPoint(0, 0) << 1.0 << 1.0 << false;
    QTest::newRow("gradient outline, painter moved") << "grad4" << QPoint(13, -7) << 1.0 << 1.0 << false;
    QTest::newRow("double glow") << "dblglow2" << QPoint(0, 0) << 1.0 << 1.0 << false;
    QTest::newRow("extrusion reuses one outline moved") << "extrude" << QPoint(5, 5) << 1.0 << 1.0 << false;
    QTest::newRow("diffused shadow, soft strokes on the card's pixels")
        << "diffused6once" << QPoint(0, 0) << 1.0 << 1.0 << false;
    // A card printed at 300 dpi: the painter scales card pixels onto the device.
    QTest::newRow("glow at 300 dpi") << "glow6" << QPoint(0, 0) << 300.0 / 96 << 1.0 << false;
    QTest::newRow("extrusion at 300 dpi, painter moved") << "extrude" << QPoint(3, 2) << 300.0 / 96 << 1.0 << false;
    // A stroke too wide for the exact scan, its copies reaching in from beyond the target's
    // top-left corner: one field, swept and kept whole, serves them all.
    QTest::newRow("wide extrusion from beyond the target") << "extrudewide" << QPoint(0, 0) << 1.0 << 1.0 << false;
    QTest::newRow("wide extrusion from beyond the target, 300 dpi")
        << "extrudewide" << QPoint(0, 0) << 300.0 / 96 << 1.0 << false;
    // A card printed or exported onto its paper: 1 % more down than across. A design's strokes
    // are the painter's own there; a damaged design's wide ones, and those past the 64th, would
    // cost it too much and come from the layer.
    QTest::newRow("glow on a card's paper") << "glow6" << QPoint(0, 0) << 300.0 / 96 << 1.01 << true;
    QTest::newRow("double glow on a card's paper") << "dblglow2" << QPoint(4, 3) << 300.0 / 96 << 1.01 << true;
    QTest::newRow("two hundred wide strokes on a card's paper")
        << "glow200" << QPoint(0, 0) << 300.0 / 96 << 1.01 << false;
    QTest::newRow("an extrusion of a hundred copies on a card's paper")
        << "extrude100" << QPoint(0, 0) << 300.0 / 96 << 1.01 << false;
}

void TestTextStrategies::layeredStrokesMatchPainterStrokes()
{
    // Round-joined antialiased strokes are composed from a distance field; they must look like
    // the painter's own strokes of the same widths, drawn one after the other.
    QFETCH(QString, strategy);
    QFETCH(QPoint, painterOffset);
    QFETCH(double, painterScale);
    QFETCH(double, stretch);
    QFETCH(bool, exact);
    const LogFont font = BoldFont(-60);
    // These letters bring straight edges, curves, a descender and enclosed counters, so the
    // strokes also meet each other inside the glyphs.
    const QString text = QStringLiteral("Rg8");

    std::unique_ptr<ITextStrategy> s;
    // The extrusions have a fill of 0, fully transparent, so what shows in the picture is their
    // strokes. Their colour has alpha 0x80, which makes the number of copies over a pixel visible.
    if (strategy == "extrude") {
        auto e = std::make_unique<ExtrudeStrategy>();
        e->offsetX = 6, e->offsetY = 4, e->thickness = 5, e->outlineColor = 0x80203040, e->fill = 0;
        s = std::move(e);
    } else if (strategy == "extrude100") {
        auto e = std::make_unique<ExtrudeStrategy>();
        e->offsetX = 100, e->offsetY = 100, e->thickness = 5, e->outlineColor = 0x80203040, e->fill = 0;
        s = std::move(e);
    } else if (strategy == "extrudewide") {
        auto e = std::make_unique<ExtrudeStrategy>();
        e->offsetX = 30, e->offsetY = 20, e->thickness = 56, e->outlineColor = 0x80203040, e->fill = 0;
        s = std::move(e);
    } else {
        s = MakeStrategy(strategy);
    }

    // The image grows with the painter's scale so that the whole text fits: at 300 dpi the scale
    // is 3.125, giving 813 by 375 pixels, and with the stretch of 1.01 the height becomes 379.
    QImage fast(QSizeF(260 * painterScale, 120 * painterScale * stretch).toSize(), QImage::Format_ARGB32_Premultiplied);
    fast.fill(Qt::white);
    {
        // The block ends both objects before the image is read. g is declared after the painter
        // and so destroyed first, while there is still a painter to put any waiting strokes on.
        QPainter painter(&fast);
        painter.translate(painterOffset);
        painter.scale(painterScale, painterScale * stretch);
        Graphics g(&painter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        QVERIFY(s->Draw(&g, GlyphRequest::AtPointLogFont(font, text, 10, 10)));
    }

    // The reference: the same strokes and fills, each drawn by the painter.
    RecordingGraphics record;
    // The recorder supplies the colours, widths and order of the strategy's own operations, so the
    // reference differs from the fast picture in who draws them and not in what is drawn.
    s->Draw(&record, GlyphRequest::AtPointLogFont(font, text, 10, 10));
    QImage reference(fast.size(), fast.format());
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(painterOffset);
        painter.scale(painterScale, painterScale * stretch);
        std::optional<QPainterPath> path = BuildLogFontPathAtPoint(&font, text, 10, 10);
        const QRectF home = path->controlPointRect();
        for (const DrawOp& op : record.ops) {
            // The distance between the recorded bounds and those of the unmoved outline is how far
            // the effect shifted this copy. It is zero for effects that draw in place, and grows
            // from copy to copy in an extrusion.
            const QPainterPath at = path->translated(op.bounds.topLeft() - home.topLeft());
            if (op.kind == DrawOp::Stroke) {
                QPen pen(ColorFromArgb(op.color), op.width);
                pen.setJoinStyle(Qt::RoundJoin);
                pen.setCapStyle(Qt::FlatCap);
                painter.strokePath(at, pen);
            } else if (op.kind == DrawOp::Fill) {
                painter.fillPath(at, ColorFromArgb(op.color));
            }
        }
    }
    if (exact) {
        QCOMPARE(fast, reference);
        return;
    }

    // Three figures are gathered: how many pixels are clearly off (more than 40 of 255 in some
    // channel), the sum of the largest channel differences, and how many pixels the reference
    // painted at all.
    int differing = 0;
    qint64 total = 0;
    int painted = 0;
    for (int y = 0; y < fast.height(); ++y) {
        for (int x = 0; x < fast.width(); ++x) {
            const QRgb a = fast.pixel(x, y), b = reference.pixel(x, y);
            const int d = qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            total += d;
            differing += d > 40;
            painted += b != 0xFFFFFFFFu;
        }
    }
    // The limits below are shares of the painted pixels. A reference left almost blank would make
    // them meaningless, and the mean would divide by zero.
    QVERIFY(painted > 2000);
    // Edges may differ a little in their antialiasing, nothing more.
    QVERIFY2(differing < painted / 50, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(painted)));
    QVERIFY2(double(total) / painted < 5.0, qPrintable(QString::number(double(total) / painted)));
}

void TestTextStrategies::miterJoinsAreThePaintersUnlessTheOutlineIsTooLong_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<bool>("exact");  // the painter's own miter-joined stroke, bit for bit
    QTest::newRow("a call sign") << 6 << true;
    // Some 6000 outline elements: the painter's miters along them took seconds for a wide pen.
    QTest::newRow("two hundred letters") << 200 << false;
}

// The outline-only effect strokes with the painter's miter joins; along an outline too long for
// the painter, the stroke layer strokes it with round joins, so it looks like the painter's
// round-joined stroke.
void TestTextStrategies::miterJoinsAreThePaintersUnlessTheOutlineIsTooLong()
{
    QFETCH(int, letters);
    QFETCH(bool, exact);
    QString text;
    for (int i = 0; i < letters; ++i)
        text += QChar(u"QSL73RgW"[i % 8]);
    const LogFont font = BoldFont(-24);
    const QPainterPath path = *BuildLogFontPathAtPoint(&font, text, 10, 10);
    // Ties the table to the length at which the stroke layer takes over: the short text must stay
    // at or below 4096 elements and the long one must exceed it. If a font change moved a row
    // across that line, the test would say so here instead of failing on pixels.
    QCOMPARE(path.elementCount() > 4096, !exact);

    // Without a join style the text goes through the outline-only strategy. With one, the painter
    // strokes the same path itself. The pen repeats the strategy's colour, width, cap and miter
    // limit, which must stay in step with it, as the short row compares bit for bit.
    auto draw = [&](std::optional<Qt::PenJoinStyle> painterJoin) {
        QImage image(QSize(3600, 60), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (painterJoin) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(QColor(0, 0xBB, 0), 6);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(*painterJoin);
            pen.setMiterLimit(10.0);
            painter.strokePath(path, pen);
        } else {
            Graphics g(&painter);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            TextOnlyOutlineStrategy outline;
            outline.outlineColor = 0xFF00BB00, outline.thickness = 6;
            outline.Draw(&g, GlyphRequest::AtPointLogFont(font, text, 10, 10));
        }
        painter.end();
        return image;
    };
    const QImage drawn = draw(std::nullopt);
    if (exact) {
        QCOMPARE(drawn, draw(Qt::SvgMiterJoin));
        return;
    }
    const QImage round = draw(Qt::RoundJoin);
    int differing = 0, painted = 0;
    for (int y = 0; y < round.height(); ++y)
        for (int x = 0; x < round.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = round.pixel(x, y);
            // The stroke is pure green on white, so red and blue fall together from 255 to 0 and
            // checking red covers both. Green only falls to 0xBB.
            differing += qAbs(qGreen(a) - qGreen(b)) > 40 || qAbs(qRed(a) - qRed(b)) > 40;
            painted += b != 0xFFFFFFFFu;
        }
    QVERIFY(painted > 20000);
    QVERIFY2(differing < painted / 50, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(painted)));
}

void TestTextStrategies::anExtrusionOverAFieldCutToTheTargetIsEachCopyOnItsOwn_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("scale");
    QTest::newRow("down and right") << QPoint(40, 30) << 1.0;
    QTest::newRow("up and left, printed at 300 dpi") << QPoint(-24, -18) << 300.0 / 96;
    QTest::newRow("mostly down") << QPoint(16, 48) << 1.0;
}

// Text so large that its stroke field is cut to the target's pixels: the copies of an extrusion
// share fields that reach beyond the target where they come from. Each copy must come out as if
// stroked on its own, over a field of its own.
void TestTextStrategies::anExtrusionOverAFieldCutToTheTargetIsEachCopyOnItsOwn()
{
    QFETCH(QPoint, offset);
    QFETCH(double, scale);
    const LogFont font = BoldFont(-1000);
    // With an em of 1000 pixels and a start at (-300, -200) the letters reach far past the 300 by
    // 200 target on several sides, so most of the outline lies where no pixel is ever drawn.
    const GlyphRequest request = GlyphRequest::AtPointLogFont(font, QStringLiteral("MW"), -300, -200);
    ExtrudeStrategy extrusion;
    extrusion.offsetX = offset.x(), extrusion.offsetY = offset.y();
    extrusion.thickness = 120, extrusion.outlineColor = 0x80203040, extrusion.fill = 0;

    auto target = [&] {
        QImage image((QSizeF(300, 200) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    };
    // Here the extrusion draws its copies through one Graphics, which lets them share fields. The
    // second image below is made of the same copies, each with a Graphics of its own.
    QImage shared = target();
    {
        QPainter painter(&shared);
        painter.scale(scale, scale);
        Graphics g(&painter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        QVERIFY(extrusion.Draw(&g, request));
    }

    RecordingGraphics record;
    extrusion.Draw(&record, request);
    const QPainterPath path = *request.Build();
    const QRectF home = path.controlPointRect();
    QImage apart = target();
    int copies = 0;
    for (const DrawOp& op : record.ops) {
        // Leaving out the fills doesn't change the picture, since the extrusion's fill colour is
        // fully transparent.
        if (op.kind != DrawOp::Stroke)
            continue;
        // A new painter and Graphics for each copy mean that no layer or field is carried over
        // from the copy before, which is what makes this the reference.
        QPainter painter(&apart);
        painter.scale(scale, scale);
        Graphics g(&painter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Moved as the extrusion moves its copies on this device: by whole device pixels.
        const QPointF move = g.WholeDevicePixelMove(op.bounds.topLeft() - home.topLeft());
        g.StrokePath(path.translated(move), op.color, op.width, true);
        ++copies;
    }
    // With just a few copies there would be little sharing to test, so the extrusion must have
    // produced more than ten.
    QVERIFY(copies > 10);

    int worst = 0;
    for (int y = 0; y < shared.height(); ++y)
        for (int x = 0; x < shared.width(); ++x) {
            const QRgb a = shared.pixel(x, y), b = apart.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)), qAbs(qBlue(a) - qBlue(b))));
        }
    // Two blank pictures would agree perfectly, so the extrusion must have left something on the
    // target.
    QVERIFY(shared != target());
    // Only rounding: composed together or apart, and the last fraction of a pixel of distances
    // handed on through the field.
    QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
}

void TestTextStrategies::softStrokesOnThePaintersOwnPixelsArePlainStrokes_data()
{
    QTest::addColumn<QPoint>("painterOffset");
    QTest::addColumn<double>("painterScale");
    QTest::addColumn<int>("pageUnit");
    QTest::newRow("a card at 96 dpi") << QPoint(0, 0) << 1.0 << int(UnitDisplay);
    QTest::newRow("painter moved") << QPoint(13, -7) << 1.0 << int(UnitDisplay);
    QTest::newRow("widths in points") << QPoint(0, 0) << 1.0 << int(UnitPoint);
    QTest::newRow("drawn at half size") << QPoint(0, 0) << 0.5 << int(UnitDisplay);
}

// A diffused shadow's soft strokes only differ from plain ones on a device finer than the
// painter's pixels: on a card drawn at its own 96 dpi they are the very same picture.
void TestTextStrategies::softStrokesOnThePaintersOwnPixelsArePlainStrokes()
{
    QFETCH(QPoint, painterOffset);
    QFETCH(double, painterScale);
    QFETCH(int, pageUnit);
    const LogFont font = BoldFont(-60);
    const std::optional<QPainterPath> path = BuildLogFontPathAtPoint(&font, QStringLiteral("Rg8"), 10, 10);
    QVERIFY(path);
    auto draw = [&](bool soft) {
        QImage image(QSize(260, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(painterOffset);
        painter.scale(painterScale, painterScale);
        {
            Graphics g(&painter);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.SetPageUnit(Unit(pageUnit));
            // Widths are in page units, so in the row with points the widest stroke is 8 * 96 /
            // 72, about 10.7 pixels. The colour is translucent, so a missing or doubled stroke
            // would change the pixels.
            for (int w = 1; w <= 8; ++w)
                soft ? g.StrokeSoftPath(*path, 0x80203040, float(w)) : g.StrokePath(*path, 0x80203040, float(w), true);
        }
        painter.end();
        return image;
    };
    const QImage plain = draw(false);
    QVERIFY(plain != QImage(plain.size(), plain.format()));
    QCOMPARE(draw(true), plain);
}

// Strokes wait in one layer until something else is drawn; soft strokes smoothed on their way
// into a layer that already holds others come out as if that layer had been drawn first.
void TestTextStrategies::softStrokesOverEarlierStrokesAreAsIfDrawnAfterThem()
{
    const LogFont font = BoldFont(-60);
    const std::optional<QPainterPath> under = BuildLogFontPathAtPoint(&font, QStringLiteral("Rg8"), 10, 10);
    // Moved by (14, 8) from the first text, so the soft strokes partly cover the earlier stroke
    // and partly lie on bare white.
    const std::optional<QPainterPath> over = BuildLogFontPathAtPoint(&font, QStringLiteral("Rg8"), 24, 18);
    QVERIFY(under && over);
    auto draw = [&](bool flushBetween) {
        QImage image(QSize(260, 120) * 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // At this scale the device is finer than the painter's pixels, which is where soft strokes
        // differ from plain ones. At scale 1 they would be plain strokes and this test would show
        // nothing.
        painter.scale(3, 3);  // a card at 288 dpi
        {
            Graphics g(&painter);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.StrokePath(*under, 0xC0C02040, 6, true);
            // Flushing puts the first stroke on the image, so the soft strokes begin with an empty
            // layer. Without it they join the layer that already holds that stroke; the two ways
            // must look alike.
            if (flushBetween)
                g.Flush();
            for (int w = 1; w <= 8; ++w)
                g.StrokeSoftPath(*over, 0x80203040, float(w));
        }
        painter.end();
        return image;
    };
    const QImage together = draw(false);
    const QImage apart = draw(true);
    int worst = 0;
    for (int y = 0; y < apart.height(); ++y)
        for (int x = 0; x < apart.width(); ++x) {
            const QRgb a = together.pixel(x, y), b = apart.pixel(x, y);
            const int d = qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            worst = qMax(worst, d);
        }
    // Only the rounding of 8-bit arithmetic in another order.
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
}

void TestTextStrategies::columnsDrawThePaintersOwnPixels_data()
{
    QTest::addColumn<bool>("fill");       // a gradient fill, else an outline-only stroke
    QTest::addColumn<double>("width");    // of the pen
    QTest::addColumn<double>("scale");    // of the painter
    QTest::addColumn<double>("ratio");    // the image's device pixel ratio
    QTest::addColumn<QPointF>("offset");  // the painter's move
    QTest::addColumn<bool>("clipped");
    // Whether the column functions are expected to accept the job. For the rows with false they
    // must decline, and the painter then draws the path in the ordinary way.
    QTest::addColumn<bool>("inColumns");
    QTest::newRow("stroke, card at 96 dpi") << false << 8.0 << 1.0 << 1.0 << QPointF() << false << true;
    QTest::newRow("stroke, card printed at 300 dpi") << false << 8.0 << 300.0 / 96 << 1.0 << QPointF() << false << true;
    QTest::newRow("stroke, screen at 200 %") << false << 8.0 << 1.0 << 2.0 << QPointF() << false << true;
    QTest::newRow("stroke, painter moved by a fraction")
        << false << 5.0 << 1.0 << 1.0 << QPointF(13.25, -7.5) << false << true;
    // A pen of 30 with a miter limit of 10 can throw long points at sharp corners. A column must
    // therefore also draw what belongs to corners that lie well outside it.
    QTest::newRow("stroke whose miters reach across columns")
        << false << 30.0 << 1.0 << 1.0 << QPointF() << false << true;
    QTest::newRow("gradient fill") << true << 0.0 << 1.0 << 1.0 << QPointF() << false << true;
    QTest::newRow("gradient fill at 300 dpi, moved")
        << true << 0.0 << 300.0 / 96 << 1.0 << QPointF(3.5, 2) << false << true;
    // Columns there would stray outside the painter's clip, stand on fractions of a device pixel,
    // or stand in for the other way Qt draws thin pens.
    QTest::newRow("clipped painter") << false << 8.0 << 1.0 << 1.0 << QPointF() << true << false;
    QTest::newRow("screen at 150 %") << false << 8.0 << 1.0 << 1.5 << QPointF() << false << false;
    QTest::newRow("thin pen") << false << 1.5 << 1.0 << 1.0 << QPointF() << false << false;
}

// Large text is filled and stroked a narrow column at a time (ColumnFill.h); wherever that is
// done, the pixels are the painter's own, bit for bit.
void TestTextStrategies::columnsDrawThePaintersOwnPixels()
{
    QFETCH(bool, fill);
    QFETCH(double, width);
    QFETCH(double, scale);
    QFETCH(double, ratio);
    QFETCH(QPointF, offset);
    QFETCH(bool, clipped);
    QFETCH(bool, inColumns);
    const LogFont font = BoldFont(-90);
    const std::optional<QPainterPath> path = BuildLogFontPathAtPoint(&font, QStringLiteral("QSL 73 Rg8"), 30, 40);
    QVERIFY(path);
    // The pen is translucent, as is one end of the gradient below, so a pixel painted twice where
    // two columns meet would come out darker and fail the comparison.
    QPen pen(QColor(200, 30, 60, 200), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::SvgMiterJoin);
    pen.setMiterLimit(10.0);
    QLinearGradient down(0, 55, 0, 125);
    down.setColorAt(0.0, Qt::red);
    down.setColorAt(1.0, QColor(0, 0, 255, 128));
    // The gradient covers 70 units, from y = 55 to 125, and the text reaches beyond both, so it
    // repeats. At y = 130 the position is 75 / 70, which is about 0.07 into the next repeat.
    down.setSpread(QGradient::RepeatSpread);
    const QBrush brush(down);
    auto draw = [&](bool columns) {
        QImage image((QSizeF(680, 200) * scale * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter starts, so that it draws in logical units: with a ratio of 2 the
        // image has 1360 by 400 pixels but still spans 680 by 200 units.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Because the move comes before the scale, it is not scaled: an offset of (3.5, 2) stays
        // that size at 300 dpi too.
        painter.translate(offset);
        painter.scale(scale, scale);
        if (clipped)
            painter.setClipRect(QRectF(60, 0, 150, 200));
        bool drawn = false;
        if (columns)
            drawn = fill ? FillInColumns(painter, *path, brush) : StrokeInColumns(painter, *path, pen);
        // A column function that returns false leaves the drawing to the caller. The picture must
        // therefore match the reference in each row, whether it was made in columns or not.
        if (!drawn)
            fill ? painter.fillPath(*path, brush) : painter.strokePath(*path, pen);
        painter.end();
        return std::pair(image, drawn);
    };
    const QImage reference = draw(false).first;
    const auto [image, drawn] = draw(true);
    // Checked before the pixels, because the fallback would give a matching picture even if the
    // columns had been declined by mistake.
    QCOMPARE(drawn, inColumns);
    QCOMPARE(image, reference);
}

// Supplies main() with the Qt application object that fonts and painting need. The include after
// it brings in the generated meta-object code, which is needed here because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestTextStrategies)
#include "tst_textfx_strategies.moc"
