// The glyph outline cache: lines put together from remembered glyphs must be the outlines Qt
// lays out for the whole line, measuring from remembered extents must give the rectangle of the
// path it stands in for, and the cache must stay within its bound and its thread.

#include "BoldFont.h"
#include "textfx/GlyphOutlineCache.h"
#include "textfx/GlyphPath.h"

#include <QThread>
#include <QtTest>

Q_DECLARE_METATYPE(LogFont)

using namespace TextEffects;

namespace {

// Qt's outline of the whole line, as the engine took it before glyphs were remembered.
QPainterPath WholeLine(const LogFontFace& face, const QString& text)
{
    QPainterPath path;
    path.addText(QPointF(0, face.ascent / face.scale), face.font, text);
    return path;
}

// Empty when the paths agree: the same elements, each point within `tolerance`.
QString Difference(const QPainterPath& a, const QPainterPath& b, double tolerance)
{
    if (a.elementCount() != b.elementCount())
        return QStringLiteral("%1 elements against %2").arg(a.elementCount()).arg(b.elementCount());
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element e = a.elementAt(i), f = b.elementAt(i);
        if (e.type != f.type || qAbs(e.x - f.x) > tolerance || qAbs(e.y - f.y) > tolerance)
            return QStringLiteral("element %1: (%2, %3) against (%4, %5)").arg(i).arg(e.x).arg(e.y).arg(f.x).arg(f.y);
    }
    return {};
}

bool Same(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

}  // namespace

class TestGlyphCache : public QObject {
    Q_OBJECT

private slots:
    void linesAreQtsOutlineOfTheWholeLine_data() { Cases(); }
    void linesAreQtsOutlineOfTheWholeLine();
    void measuredBoundsAreThoseOfTheBuiltPath_data() { Cases(); }
    void measuredBoundsAreThoseOfTheBuiltPath();
    void manyFontsStayWithinTheBound();
    void aWorkerThreadGetsTheSameOutlines();

private:
    static void Cases();
};

void TestGlyphCache::Cases()
{
    QTest::addColumn<LogFont>("font");
    QTest::addColumn<QString>("text");
    const LogFont bold = BoldFont(-48);
    LogFont italic = BoldFont(-31, QStringLiteral("Times New Roman"));
    italic.lfItalic = 1;
    LogFont stretched = BoldFont(-40);
    stretched.lfWidth = 35;
    LogFont underlined = BoldFont(-40);
    underlined.lfUnderline = 1;
    QTest::newRow("plain") << bold << "MYCALL";
    QTest::newRow("spaces and digits") << bold << "  Element  number 1234 ";
    QTest::newRow("only spaces") << bold << "   ";
    QTest::newRow("ligature letters") << bold << "office flow ffi";
    QTest::newRow("accents, precomposed and combining") << bold << QString::fromUtf8("\xc3\x84rger e\xcc\x81t\xc3\xa9");
    QTest::newRow("Greek, Cyrillic and CJK fall back")
        << bold << QString::fromUtf8("\xce\xa9\xd0\x96 \xe4\xb8\xad QSL");
    QTest::newRow("surrogate pair") << bold << QString::fromUtf8("QSL \xf0\x9f\x93\xbb 73");
    // Where no installed font has them (no Indic font here), Qt's missing-glyph boxes.
    QTest::newRow("one Devanagari letter") << bold << QString::fromUtf8("\xe0\xa4\x95");
    QTest::newRow("Malayalam") << bold << QString::fromUtf8("\xe0\xb4\xae\xe0\xb4\xb2\xe0\xb4\xaf");
    QTest::newRow("Latin beside Devanagari") << bold << QString::fromUtf8("VU2 \xe0\xa4\x95\xe0\xa4\x96 73");
    // Laid out by Qt as a whole line: the glyph runs would not show it all.
    QTest::newRow("right to left") << bold << QString::fromUtf8("DL1ABC \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    QTest::newRow("tab") << bold << "73\tde DL1ABC";
    QTest::newRow("underlined") << underlined << "Tnx QSO";
    // A cell height leaves a fractional scale between Qt's whole pixel size and the em.
    QTest::newRow("cell height") << BoldFont(37) << "CQ DX 599";
    // This one's baseline comes out a hair under a 64th of a pixel, where Qt cuts rather than
    // rounds.
    QTest::newRow("cell height, baseline just under a 64th") << BoldFont(158) << "Hi";
    QTest::newRow("italic serif") << italic << "Gray Line";
    QTest::newRow("stretched") << stretched << "Wide";
}

void TestGlyphCache::linesAreQtsOutlineOfTheWholeLine()
{
    QFETCH(LogFont, font);
    QFETCH(QString, text);
    const std::optional<LogFontFace> face = ResolveLogFont(font);
    QVERIFY(face);
    const QPainterPath reference = WholeLine(*face, text);
    // Asked twice: the second answer comes from the cache and must be the first.
    for (int ask = 0; ask < 2; ++ask) {
        const QPainterPath cached = CachedLineOutline(font, *face, text)->Path();
        if (DrawnExtent(reference).IsEmpty()) {
            // Nothing to draw: Qt's path holds no more than a bare move.
            QVERIFY(DrawnExtent(cached).IsEmpty());
            continue;
        }
        // Qt converts a glyph's curves from absolute points; converted at the origin and then
        // moved, a control point can differ in the last bits of its double, nothing more.
        const QString difference = Difference(cached, reference, 1e-9);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestGlyphCache::measuredBoundsAreThoseOfTheBuiltPath()
{
    QFETCH(LogFont, font);
    QFETCH(QString, text);
    const std::optional<QPainterPath> atPoint = BuildLogFontPathAtPoint(&font, text, 13, -7);
    const std::optional<QRectF> pointBounds = LogFontBoundsAtPoint(&font, text, 13, -7);
    QCOMPARE(pointBounds.has_value(), atPoint.has_value());
    if (atPoint)
        QVERIFY(Same(*pointBounds, atPoint->controlPointRect()));

    const QString lines = text + QStringLiteral("\r\n\r\nx") + text;
    const QRect box(-5, 9, 301, 40);
    const std::optional<QPainterPath> inRect = BuildLogFontPathInRect(&font, lines, box);
    const std::optional<QRectF> rectBounds = LogFontBoundsInRect(&font, lines, box);
    QCOMPARE(rectBounds.has_value(), inRect.has_value());
    if (inRect)
        QVERIFY(Same(*rectBounds, inRect->controlPointRect()));
}

void TestGlyphCache::manyFontsStayWithinTheBound()
{
    // A damaged design can ask for any number of sizes; every glyph of a long line in each of
    // a hundred sizes is more than the cache may hold.
    QString text;
    for (char16_t c = 0x21; c < 0x180; ++c)
        text += QChar(c);
    std::size_t most = 0;
    for (int size = 10; size < 110; ++size) {
        const LogFont font = BoldFont(-size);
        const std::optional<LogFontFace> face = ResolveLogFont(font);
        QVERIFY(face);
        QVERIFY(!CachedLineOutline(font, *face, text)->extent.IsEmpty());
        most = std::max(most, OutlineCacheBytes());
    }
    QVERIFY(OutlineCacheBytes() > 0);
    QVERIFY2(most <= kOutlineCacheBytes, qPrintable(QString::number(most)));
}

void TestGlyphCache::aWorkerThreadGetsTheSameOutlines()
{
    const LogFont font = BoldFont(-44);
    const QString text = QStringLiteral("DL1ABC 73");
    const std::optional<QPainterPath> here = BuildLogFontPathAtPoint(&font, text, 3, 4);
    QVERIFY(here);
    std::optional<QPainterPath> there;
    std::unique_ptr<QThread> worker(QThread::create([&] { there = BuildLogFontPathAtPoint(&font, text, 3, 4); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QVERIFY(there);
    const QString difference = Difference(*there, *here, 0.0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestGlyphCache)
#include "tst_textfx_glyphcache.moc"
