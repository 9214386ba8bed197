// The text-art element: its defaults, the effect table, the shadow choice, the zoomed font,
// the gradient fill, and sizing itself to its text in its layout step.

#include "Ink.h"
#include "PaintElement.h"
#include "platform/Dc.h"
#include "qso/StationDetails.h"
#include "textfx/Graphics.h"
#include "textfx/OutlinedText.h"
#include "textfx/TextStrategies.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace TextEffects;

namespace {

struct Card {
    explicit Card(int zoom = 1) : zoom(zoom), image(550 * zoom, 350 * zoom, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
    }
    Rect Paint(const OutlinedText& art, bool printing = true)
    {
        return PaintElement(image, art, false, printing, zoom);
    }
    int zoom;
    QImage image;
};

// A call as it stands, no field: laid out to its text.
std::unique_ptr<OutlinedText> NewArt(const QString& text = QStringLiteral("DL1ABC"))
{
    auto art = std::make_unique<OutlinedText>();
    art->_Properties.Text = text;
    art->m_rect = Rect{20, 30, 230, 85};  // the text-art tool's 210 x 55
    return art;
}

// The text's own extent from the point (left, top), laid out at the height the element uses.
QRectF TextPath(const OutlinedText& art, int zoom)
{
    LogFont font = art._Properties.lf;
    font.lfHeight = -font.lfHeight * zoom;
    return BuildLogFontPathAtPoint(&font, art._Properties.Text, art.m_rect.left, art.m_rect.top)->controlPointRect();
}

int Distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

}  // namespace

class TestOutlinedText : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void applyTextEffectByIndex_data();
    void applyTextEffectByIndex();
    void shadowConfiguration_data();
    void shadowConfiguration();

    void layoutSizesTheElementToItsText_data();
    void layoutSizesTheElementToItsText();
    void withoutGradientTheRectangleStays();
    void onlyTheLayoutStepResizes();
    void borderIsDrawnAtTheLaidOutRectangle();
    void aCardsCallIsFittedIntoTheRoom_data();
    void aCardsCallIsFittedIntoTheRoom();

    void gradientRunsTopToBottomOverTheMeasuredText();
    void shadowLiesAtTheOffsetInHalfTransparentColour();
    void alphaOfColourFieldsIsIgnored();
    void unknownEffectDrawsNoText();
    void textThatMeasuresNothingKeepsTheRectangle_data();
    void textThatMeasuresNothingKeepsTheRectangle();
    void absurdNumbersFromDamagedFilesStayBounded();
    void aTextOfThousandsOfLettersIsLaidOutAsItsFirstThousand_data();
    void aTextOfThousandsOfLettersIsLaidOutAsItsFirstThousand();
    void aHighDensityScreenShowsTheCardAsPrintedAtItsDensity_data();
    void aHighDensityScreenShowsTheCardAsPrintedAtItsDensity();
};

void TestOutlinedText::defaults()
{
    const OutlinedText art;
    const ControlProperties& p = art._Properties;
    QCOMPARE(p.lf.lfHeight, -48);
    QCOMPARE(p.lf.lfWeight, 700);
    QCOMPARE(int(p.lf.lfOutPrecision), 7);
    QCOMPARE(int(p.lf.lfCharSet), 0);
    QCOMPARE(p.lf.lfFaceName, QStringLiteral("Arial Rounded MT"));
    QCOMPARE(p.ArtTextColor1, 0x00C080FFu);
    QCOMPARE(p.ArtTextColor2, 0x000000FFu);
    QCOMPARE(p.ArtOutlineColor1, 0x000000C8u);
    QCOMPARE(p.ArtOutlineColor2, 0x00517520u);
    QCOMPARE(p.ArtOutlineThickness1, 4);
    QCOMPARE(p.ArtOutlineThickness2, 4);
    QCOMPARE(p.ArtEffect, 1);
    QCOMPARE(p.ArtShadowThickness, 10);
    QCOMPARE(p.ArtShadowColor, 0x00000000u);
    QCOMPARE(p.ArtShadowOffsetX, 10);
    QCOMPARE(p.ArtShadowOffsetY, 10);
    QCOMPARE(p.ArtSpare, 128);
    QVERIFY(p.bArtShadow && p.bArtDiffusedShadow && p.bArtGradient && !p.bArtExtruded);
}

void TestOutlinedText::applyTextEffectByIndex_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("withBrush");
    QTest::addColumn<QString>("expected");

    // Colours of the record: TC1 0x11223344, OC1 0x55667788, OC2 0x99AABBCC, T1 3, T2 5.
    QTest::newRow("0 glow") << 0 << false << "glow ff223344 ff667788 3";
    QTest::newRow("0 glow, brush") << 0 << true << "glow brush ff667788 3";
    QTest::newRow("1 outline") << 1 << false << "outline ff223344 ff667788 3";
    QTest::newRow("2 double outline") << 2 << false << "dbloutline ff223344 ff667788 ffaabbcc 3 5";
    QTest::newRow("3 gradient outline over T1+T2") << 3 << true << "grad brush ff667788 ffaabbcc 8";
    QTest::newRow("4 fill only") << 4 << false << "fill ff223344";
    QTest::newRow("4 fill only, brush") << 4 << true << "fill brush";
    QTest::newRow("5 outline only ignores the brush") << 5 << true << "onlyoutline ff667788 3 miter";
    QTest::newRow("6 double glow") << 6 << false << "dblglow ff223344 ff667788 ffaabbcc 3 5";
    QTest::newRow("7 changes nothing") << 7 << false << "outline ff000000 ff000000 2";
    QTest::newRow("-1 changes nothing") << -1 << true << "outline ff000000 ff000000 2";
}

void TestOutlinedText::applyTextEffectByIndex()
{
    QFETCH(int, effect);
    QFETCH(bool, withBrush);
    QFETCH(QString, expected);

    OutlinedText art;
    ControlProperties& p = art._Properties;
    p.ArtTextColor1 = 0x11223344;
    p.ArtOutlineColor1 = 0x55667788;
    p.ArtOutlineColor2 = 0x99AABBCC;
    p.ArtOutlineThickness1 = 3;
    p.ArtOutlineThickness2 = 5;
    p.ArtEffect = effect;
    // What the renderer held before: an effect outside the table keeps it.
    OutlineText renderer;
    renderer.SetOutline(0xFF000000, 0xFF000000, 2);
    art.ApplyTextEffect(renderer, withBrush ? std::optional<QBrush>(Qt::red) : std::nullopt, 1);

    auto hex = [](ARGB c) { return QString::number(c, 16); };
    auto fill = [&](const GlyphFill& f) { return f.IsSolid() ? hex(f.Color()) : QStringLiteral("brush"); };
    ITextStrategy* s = renderer.textStrategy.get();
    QString actual;
    if (auto* o = dynamic_cast<TextOutlineStrategy*>(s))
        actual = QStringLiteral("outline %1 %2 %3").arg(fill(o->fill), hex(o->outlineColor)).arg(o->thickness);
    else if (auto* o = dynamic_cast<TextGlowStrategy*>(s))
        actual = QStringLiteral("glow %1 %2 %3").arg(fill(o->fill), hex(o->glowColor)).arg(o->thickness);
    else if (auto* o = dynamic_cast<TextDblOutlineStrategy*>(s))
        actual = QStringLiteral("dbloutline %1 %2 %3 %4 %5")
                     .arg(fill(o->fill), hex(o->innerColor), hex(o->outerColor))
                     .arg(o->thickness1)
                     .arg(o->thickness2);
    else if (auto* o = dynamic_cast<TextDblGlowStrategy*>(s))
        actual = QStringLiteral("dblglow %1 %2 %3 %4 %5")
                     .arg(fill(o->fill), hex(o->outlineColor), hex(o->glowColor))
                     .arg(o->thickness1)
                     .arg(o->thickness2);
    else if (auto* o = dynamic_cast<TextGradOutlineStrategy*>(s))
        actual = QStringLiteral("grad %1 %2 %3 %4")
                     .arg(fill(o->fill), hex(o->gradColor1), hex(o->gradColor2))
                     .arg(o->thickness);
    else if (auto* o = dynamic_cast<TextNoOutlineStrategy*>(s))
        actual = QStringLiteral("fill %1").arg(fill(o->fill));
    else if (auto* o = dynamic_cast<TextOnlyOutlineStrategy*>(s))
        actual = QStringLiteral("onlyoutline %1 %2 %3")
                     .arg(hex(o->outlineColor))
                     .arg(o->thickness)
                     .arg(o->roundJoin ? "round" : "miter");
    QCOMPARE(actual, expected);
}

void TestOutlinedText::shadowConfiguration_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("diffused");
    QTest::addColumn<bool>("extruded");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << true << false << false << "outline ring 80123456/7 mask ffffffff diffused 0";
    QTest::newRow("diffused") << true << true << false << "diffused 80123456/7 mask ff80ffff repeat 7 diffused 1";
    QTest::newRow("extruded") << true << false << true
                              << "extrude 80123456/7 at 4,-6 mask ff80ffff repeat 7 extruded 1";
    QTest::newRow("extruded wins over diffused")
        << true << true << true << "extrude 80123456/7 at 4,-6 mask ff80ffff repeat 7 extruded 1";
    QTest::newRow("off") << false << true << true << "off";
}

void TestOutlinedText::shadowConfiguration()
{
    QFETCH(bool, shadow);
    QFETCH(bool, diffused);
    QFETCH(bool, extruded);
    QFETCH(QString, expected);

    auto art = NewArt();
    ControlProperties& p = art->_Properties;
    p.bArtShadow = shadow;
    p.bArtDiffusedShadow = diffused;
    p.bArtExtruded = extruded;
    p.ArtShadowColor = 0xFF123456;  // alpha ignored: the shadow is always at 0x80
    p.ArtShadowThickness = 7;
    p.ArtShadowOffsetX = 4;
    p.ArtShadowOffsetY = -6;
    OutlineText r;
    art->ConfigureRenderer(r, 1);

    QString actual;
    if (!r.shadowEnabled) {
        actual = "off";
    } else if (auto* o = dynamic_cast<TextOutlineStrategy*>(r.shadowStrategy.get())) {
        auto* m = dynamic_cast<TextOutlineStrategy*>(r.maskStrategy.get());
        QVERIFY(m);
        QCOMPARE(o->fill.Color(), 0u);
        actual = QStringLiteral("outline ring %1/%2 mask %3 diffused %4")
                     .arg(QString::number(o->outlineColor, 16))
                     .arg(o->thickness)
                     .arg(QString::number(m->fill.Color(), 16))
                     .arg(int(r.diffusedShadow));
    } else if (auto* o = dynamic_cast<DiffusedShadowStrategy*>(r.shadowStrategy.get())) {
        auto* m = dynamic_cast<DiffusedShadowStrategy*>(r.maskStrategy.get());
        QVERIFY(m && o->fillOnce && m->fillOnce && m->thickness == 0);
        QCOMPARE(o->fill.Color(), 0u);
        actual = QStringLiteral("diffused %1/%2 mask %3 repeat %4 diffused %5")
                     .arg(QString::number(o->outlineColor, 16))
                     .arg(o->thickness)
                     .arg(QString::number(m->fill.Color(), 16))
                     .arg(r.diffuseRepeat)
                     .arg(int(r.diffusedShadow && !r.extrudedShadow));
    } else if (auto* o = dynamic_cast<ExtrudeStrategy*>(r.shadowStrategy.get())) {
        auto* m = dynamic_cast<ExtrudeStrategy*>(r.maskStrategy.get());
        QVERIFY(m && m->thickness == 0 && m->offsetX == 4 && m->offsetY == -6);
        QCOMPARE(o->fill.Color(), 0u);
        actual = QStringLiteral("extrude %1/%2 at %3,%4 mask %5 repeat %6 extruded %7")
                     .arg(QString::number(o->outlineColor, 16))
                     .arg(o->thickness)
                     .arg(o->offsetX)
                     .arg(o->offsetY)
                     .arg(QString::number(m->fill.Color(), 16))
                     .arg(r.diffuseRepeat)
                     .arg(int(r.extrudedShadow && !r.diffusedShadow));
    }
    if (r.shadowEnabled) {
        QCOMPARE(r.shadowOffsetX, 4);
        QCOMPARE(r.shadowOffsetY, -6);
        QCOMPARE(r.shadowColor, 0x80123456u);
    }
    QCOMPARE(actual, expected);
}

void TestOutlinedText::layoutSizesTheElementToItsText_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("margin");  // added to the text's extent from its origin

    QTest::newRow("new element: shadow margin 10 plus offset 10") << 1 << true << 20;
    QTest::newRow("zoom 2 magnifies font, widths and offset") << 2 << true << 40;
    QTest::newRow("no shadow: the outline's margin T1") << 1 << false << 4;
}

void TestOutlinedText::layoutSizesTheElementToItsText()
{
    QFETCH(int, zoom);
    QFETCH(bool, shadow);
    QFETCH(int, margin);

    auto art = NewArt();
    art->_nZoom = zoom;
    art->_Properties.bArtShadow = shadow;
    const QRectF text = TextPath(*art, zoom);
    art->Layout();
    Card card(zoom);
    const Rect inner = card.Paint(*art, false);

    const Rect expected{20, 30, int(text.right() + margin), int(text.bottom() + margin)};
    QCOMPARE(art->m_rect, expected);
    QCOMPARE(inner, expected);
    if (zoom == 2) {
        // Twice the stored 48: a cell of 96 pixels, its em a little smaller.
        QVERIFY(text.height() > 60 && text.height() < 80);
        // The same element painted at zoom 1 is this one halved, as the canvas zoom scales
        // every rectangle.
        auto single = NewArt();
        single->_Properties.bArtShadow = shadow;
        single->Layout();
        QVERIFY(qAbs((art->m_rect.right - 20) - 2 * (single->m_rect.right - 20)) <= 2);
        QVERIFY(qAbs((art->m_rect.bottom - 30) - 2 * (single->m_rect.bottom - 30)) <= 2);
        // And its shadow configuration is doubled for the paint.
        OutlineText r;
        art->ConfigureRenderer(r, 2);
        QCOMPARE(r.shadowOffsetX, 20);
        QCOMPARE(static_cast<DiffusedShadowStrategy*>(r.shadowStrategy.get())->thickness, 20);
    }

    // Painting keeps what the user does with the rectangle.
    art->m_rect = Rect{40, 50, 400, 300};
    card.Paint(*art, false);
    QCOMPARE(art->m_rect, (Rect{40, 50, 400, 300}));
}

void TestOutlinedText::withoutGradientTheRectangleStays()
{
    auto art = NewArt();
    art->_Properties.bArtGradient = false;
    art->Layout();
    Card card;
    const Rect inner = card.Paint(*art);
    QCOMPARE(art->m_rect, (Rect{20, 30, 230, 85}));
    QCOMPARE(inner, (Rect{20, 30, 230, 85}));
}

void TestOutlinedText::onlyTheLayoutStepResizes()
{
    auto art = NewArt();
    art->Layout();
    const Rect first = art->m_rect;

    art->_Properties.Text = QStringLiteral("DL1ABC DL1ABC");
    Card card;
    card.Paint(*art);
    QCOMPARE(art->m_rect, first);  // painting never resizes

    art->Layout();
    QVERIFY(art->m_rect.right > first.right + 100);
    QCOMPARE(art->m_rect.bottom, first.bottom);
}

void TestOutlinedText::aCardsCallIsFittedIntoTheRoom_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("a short call keeps the size") << "K1A" << false;
    QTest::newRow("a portable call of another country") << "VP2V/DL1ABC/MM" << true;
}

// Text art with fields keeps the room its designer gave it: each card's text is drawn in it, a
// call longer than the room is wide made smaller, in the middle of the room's height; laid out
// again, the room stays.
void TestOutlinedText::aCardsCallIsFittedIntoTheRoom()
{
    QFETCH(QString, call);
    QFETCH(bool, smaller);
    StationDetails station;
    station.call = call;
    PaintContext bound;
    bound.printing = true;
    bound.bindContact = true;
    bound.station = &station;
    // Where the call's ink lies, drawn in a room of the width.
    const auto ink = [&](int width) {
        auto art = NewArt(QStringLiteral("{MY_CALL}"));
        art->_Properties.bArtShadow = false;
        art->m_rect = Rect{30, 20, 30 + width, 120};
        art->Layout();
        if (art->m_rect != (Rect{30, 20, 30 + width, 120}) || art->ShownText(bound) != call ||
            !art->FitsOnCard(call, bound))
            return QRect();
        QImage image(1000, 350, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        Dc dc(painter);
        Rect inner;
        art->Draw(&inner, &dc, false, bound);
        return InkBox(image);
    };
    const QRect fitted = ink(300);
    const QRect free = ink(900);
    QVERIFY(!fitted.isEmpty() && !free.isEmpty());
    // The outline reaches its width past the glyphs.
    QVERIFY2(QRect(30, 20, 300, 100).adjusted(-4, -4, 4, 4).contains(fitted), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                                             .arg(fitted.left())
                                                                                             .arg(fitted.top())
                                                                                             .arg(fitted.right())
                                                                                             .arg(fitted.bottom())));
    QVERIFY(std::abs((fitted.top() - 20) - (119 - fitted.bottom())) <= 12);  // about the middle
    QCOMPARE(fitted.height() < free.height() - 4, smaller);
}

void TestOutlinedText::borderIsDrawnAtTheLaidOutRectangle()
{
    // A short text in the tool's wide rectangle: the layout shrinks the element, and its border
    // follows; nothing is left where the element no longer is.
    auto art = NewArt(QStringLiteral("I"));
    art->_Properties.BorderType = BorderSingleLine;
    art->_Properties.LineColor = 0x0000FF;  // red
    art->_Properties.LineSize = 1;
    art->Layout();
    Card card;
    card.Paint(*art);
    QVERIFY(art->m_rect.right < 150);

    const QRgb oldRightEdge = card.image.pixel(229, 60);
    QCOMPARE(oldRightEdge, 0xFFFFFFFFu);
    QCOMPARE(card.image.pixel(art->m_rect.right - 1, art->m_rect.top + 5), 0xFFFF0000u);
}

void TestOutlinedText::gradientRunsTopToBottomOverTheMeasuredText()
{
    auto art = NewArt(QStringLiteral("I"));
    ControlProperties& p = art->_Properties;
    p.lf.lfHeight = -120;
    p.bArtShadow = false;
    p.ArtEffect = OutlinedText::EffectFillOnly;
    p.ArtTextColor1 = 0x00FF0000;  // red at the top
    p.ArtTextColor2 = 0x000000FF;  // blue at the bottom
    art->Layout();
    Card card;
    card.Paint(*art);

    // The gradient spans from the glyph top to the measured bottom (no margin for a plain fill).
    const QRectF glyph = TextPath(*art, 1);
    const double top = glyph.top();
    const double span = (art->m_rect.top + (glyph.bottom() - art->m_rect.top)) - top;
    const int x = art->m_rect.left + art->m_rect.Width() / 2;
    for (double f : {0.03, 0.5, 0.97}) {
        const int y = int(top + f * (glyph.bottom() - top));
        const double t = (y + 0.5 - top) / span;
        const QRgb expected = qRgb(int(255 * (1 - t)), 0, int(255 * t));
        const QRgb actual = card.image.pixel(x, y);
        QVERIFY2(Distance(actual, expected) <= 6,
                 qPrintable(QStringLiteral("at %1: %2 vs %3").arg(f).arg(actual, 0, 16).arg(expected, 0, 16)));
    }
}

void TestOutlinedText::shadowLiesAtTheOffsetInHalfTransparentColour()
{
    // The new element's look: outline, gradient, diffused black shadow at (10, 10).
    auto art = NewArt(QStringLiteral("I"));
    art->_Properties.lf.lfHeight = -120;
    art->_Properties.ArtShadowColor = 0x0000FF00;  // green, to tell it from the blue outline
    art->Layout();
    Card card;
    card.Paint(*art);

    // The text is centred in the new rectangle; the shadow is the same glyph 10 pixels right
    // and down. Look along a row through the middle of the stem, right of the text.
    LogFont drawn = art->_Properties.lf;
    drawn.lfHeight = 120;
    const Rect& r = art->m_rect;
    const QRectF glyph =
        BuildLogFontPathInRect(&drawn, art->_Properties.Text, QRect(r.left, r.top, r.Width(), r.Height()))
            ->controlPointRect();
    const int row = int(glyph.center().y()) + 10;
    const double shadowEdge = glyph.right() + 10;

    // On the shadow's edge all ten strokes overlap: translucent green piled up to full green.
    const QRgb edge = card.image.pixel(int(shadowEdge), row);
    QVERIFY2(qGreen(edge) > 240 && qRed(edge) < 20 && qBlue(edge) < 20, qPrintable(QString::number(edge, 16)));
    // Four to five pixels out only the two widest strokes reach: lighter.
    const QRgb soft = card.image.pixel(int(std::lround(shadowEdge + 4)), row);
    QVERIFY2(qRed(soft) > 30 && qRed(soft) < 200 && qGreen(soft) > 240, qPrintable(QString::number(soft, 16)));
    // Beyond the widest stroke's half width nothing.
    QCOMPARE(card.image.pixel(int(shadowEdge) + 7, row), 0xFFFFFFFFu);
}

void TestOutlinedText::alphaOfColourFieldsIsIgnored()
{
    auto art = NewArt(QStringLiteral("I"));
    ControlProperties& p = art->_Properties;
    p.lf.lfHeight = -120;
    p.bArtShadow = false;
    p.bArtGradient = false;
    p.ArtEffect = OutlinedText::EffectOutline;
    p.ArtTextColor1 = 0x0000FF00;     // alpha 0, drawn opaque green
    p.ArtOutlineColor1 = 0x000000FF;  // alpha 0, drawn opaque blue
    p.ArtOutlineThickness1 = 10;
    art->m_rect = Rect{0, 0, 200, 200};
    Card card;
    card.Paint(*art);

    LogFont drawn = p.lf;
    drawn.lfHeight = 120;
    const QRectF glyph = BuildLogFontPathInRect(&drawn, p.Text, QRect(0, 0, 200, 200))->controlPointRect();
    const int row = int(glyph.center().y());
    QCOMPARE(card.image.pixel(int(glyph.center().x()), row), 0xFF00FF00u);
    QCOMPARE(card.image.pixel(int(glyph.left()) - 3, row), 0xFF0000FFu);
}

void TestOutlinedText::unknownEffectDrawsNoText()
{
    auto art = NewArt();
    art->_Properties.ArtEffect = 9;
    art->_Properties.bArtShadow = false;
    art->_Properties.bArtGradient = false;
    OutlineText renderer;
    art->ConfigureRenderer(renderer, 1);
    QVERIFY(!renderer.textStrategy);
    Card card;
    card.Paint(*art);
    for (int y = 0; y < card.image.height(); y += 3)
        for (int x = 0; x < card.image.width(); x += 3)
            QCOMPARE(card.image.pixel(x, y), 0xFFFFFFFFu);

    // The shadow still is drawn.
    art->_Properties.bArtShadow = true;
    art->Layout();
    card.Paint(*art);
    bool shaded = false;
    for (int y = 0; y < card.image.height() && !shaded; ++y)
        for (int x = 0; x < card.image.width() && !shaded; ++x)
            shaded = card.image.pixel(x, y) != 0xFFFFFFFFu;
    QVERIFY(shaded);
}

void TestOutlinedText::textThatMeasuresNothingKeepsTheRectangle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("empty text") << QString() << 1 << true;
    QTest::newRow("only spaces") << QStringLiteral("   ") << 1 << true;
    QTest::newRow("no effect and no shadow") << QStringLiteral("DL1ABC") << 9 << false;
}

void TestOutlinedText::textThatMeasuresNothingKeepsTheRectangle()
{
    // Sizing to a failed or empty measure would shrink the element to a point nobody can click
    // any more; it keeps its rectangle and its border instead.
    QFETCH(QString, text);
    QFETCH(int, effect);
    QFETCH(bool, shadow);
    auto art = NewArt(text);
    art->_Properties.ArtEffect = effect;
    art->_Properties.bArtShadow = shadow;
    art->_Properties.BorderType = BorderSingleLine;
    art->_Properties.LineColor = 0x0000FF;
    art->Layout();
    Card card;
    const Rect inner = card.Paint(*art);
    QCOMPARE(art->m_rect, (Rect{20, 30, 230, 85}));
    QCOMPARE(inner, (Rect{20, 30, 230, 85}));
    QCOMPARE(card.image.pixel(229, 60), 0xFFFF0000u);
}

void TestOutlinedText::absurdNumbersFromDamagedFilesStayBounded()
{
    // A pen far wider than the target once made the renderer allocate for the whole stroke and
    // fail; strokes are composed for the target's own pixels only.
    QImage small(80, 60, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::white);
    {
        QPainter painter(&small);
        Graphics graphics(&painter);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        QPainterPath square;
        square.addRect(10, 10, 5, 5);
        QVERIFY(graphics.StrokePath(square, 0xFF0000FF, 1.0e8f, true));
    }
    QCOMPARE(small.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(small.pixel(79, 59) & 0xFFFFFF, 0x0000FFu);

    // A design's thicknesses and offsets are bounded before drawing: an outline of 40000 pixels
    // draws like one of 255.
    // The bounds hold after the zoom doubles the numbers, and a negative thickness draws as 0:
    // doubled, -1,778,384,896 once wrapped round to a stroke that took minutes.
    auto paint = [](int thickness, int zoom) {
        auto art = NewArt();
        art->_nZoom = zoom;
        art->_Properties.ArtEffect = OutlinedText::EffectOutline;
        art->_Properties.ArtOutlineThickness1 = thickness;
        art->_Properties.bArtShadow = false;
        Card card(zoom);
        card.Paint(*art);
        return card.image;
    };
    QCOMPARE(paint(40000, 1), paint(255, 1));
    QCOMPARE(paint(40000, 2), paint(255, 2));
    QCOMPARE(paint(-1778384896, 2), paint(0, 2));
}

void TestOutlinedText::aTextOfThousandsOfLettersIsLaidOutAsItsFirstThousand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("laidOut");
    const QString thousand = QString(1024, QLatin1Char('M'));
    QTest::newRow("five thousand letters") << QString(5000, QLatin1Char('M')) << thousand;
    QTest::newRow("lines of letters") << QString(QStringLiteral("MW\r\n")).repeated(2000)
                                      << QString(QStringLiteral("MW\r\n")).repeated(256);
    // An emoji is two UTF-16 units; the bound does not cut it in two.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x93\xbb");
    QTest::newRow("a pair of units at the bound")
        << QString(1023, QLatin1Char('M')) + emoji + QString(100, QLatin1Char('W'))
        << QString(1023, QLatin1Char('M')) + emoji;
}

// A damaged design's text of thousands of letters would be stroked whole by every stroke of its
// effect and every copy of its extrusion: text art lays out and draws its first 1024 characters.
void TestOutlinedText::aTextOfThousandsOfLettersIsLaidOutAsItsFirstThousand()
{
    QFETCH(QString, text);
    QFETCH(QString, laidOut);
    auto art = NewArt(text);
    art->_Properties.lf.lfHeight = -8;
    art->Layout();
    auto bounded = NewArt(laidOut);
    bounded->_Properties.lf.lfHeight = -8;
    bounded->Layout();
    QCOMPARE(art->m_rect, bounded->m_rect);
    QVERIFY(art->m_rect.Width() > 1000);
}

void TestOutlinedText::aHighDensityScreenShowsTheCardAsPrintedAtItsDensity_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("extruded");
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.5, 2.0}) {
        for (int effect = 0; effect <= 6; ++effect)
            QTest::addRow("effect %d, diffused shadow, %g", effect, ratio) << effect << false << ratio;
        QTest::addRow("extruded shadow, %g", ratio) << 1 << true << ratio;
    }
}

// A screen at 150 or 200 % paints the card into a buffer of that pixel ratio; each text-art
// element must come out as it does on a card drawn at 144 or 192 dpi, once and in place.
void TestOutlinedText::aHighDensityScreenShowsTheCardAsPrintedAtItsDensity()
{
    QFETCH(int, effect);
    QFETCH(bool, extruded);
    QFETCH(double, ratio);
    const auto art = NewArt();
    art->_Properties.ArtEffect = effect;
    art->_Properties.bArtExtruded = extruded;
    art->_Properties.bArtDiffusedShadow = !extruded;
    art->Layout();

    const QSize pixels(qRound(550 * ratio), qRound(350 * ratio));
    auto paint = [&](bool screen) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        if (screen)
            image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        if (!screen)
            painter.scale(ratio, ratio);
        Dc dc(painter);
        Rect inner;
        art->Draw(&inner, &dc, false, PaintContext{});
        painter.end();
        image.setDevicePixelRatio(1);
        return image;
    };
    const QImage screen = paint(true);
    const QImage printed = paint(false);
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            differing += Distance(screen.pixel(x, y), printed.pixel(x, y)) > 48;
            inked += printed.pixel(x, y) != qRgb(255, 255, 255);
        }
    QVERIFY(inked > 1000);
    // Edges may round differently; the shapes may not.
    QVERIFY2(differing * 100 < inked, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
}

QTEST_MAIN(TestOutlinedText)
#include "tst_textfx_element.moc"
