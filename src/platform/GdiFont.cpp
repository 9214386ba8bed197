#include "GdiFont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kMaxStretch = 1000;
constexpr int kDefaultPixelHeight = 16;  // what GDI picks for a height of 0 on a 96 dpi screen
}  // namespace

bool GdiFont::CreateFontIndirect(const LogFont& lf)
{
    m_lf = lf;
    m_resolved.reset();
    return true;
}

void GdiFont::DeleteObject()
{
    m_lf.reset();
    m_resolved.reset();
}

QFont GdiFont::ToQFont() const
{
    if (!m_lf)
        return QFont();
    if (m_resolved)
        return *m_resolved;

    const LogFont& lf = *m_lf;
    QFont font(lf.lfFaceName.isEmpty() ? QStringLiteral("Arial") : lf.lfFaceName);
    font.setWeight(lf.lfWeight <= 0 ? QFont::Normal : QFont::Weight(std::clamp<int>(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setStyleStrategy(QFont::PreferAntialias);

    double pixels = kDefaultPixelHeight;
    if (lf.lfHeight < 0) {
        pixels = -double(lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // Cell height: scale the em so that ascent + descent come out at the asked height.
        QFont probe(font);
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const qreal cell = metrics.ascent() + metrics.descent();
        pixels = cell > 0 ? std::round(lf.lfHeight * 100.0 / cell) : lf.lfHeight;
    }
    // Held before it becomes an int: a damaged design's height can be anything.
    font.setPixelSize(int(std::clamp(pixels, 1.0, double(kMaxFontPixelHeight))));

    if (lf.lfWidth > 0) {
        const QFontMetricsF metrics(font);
        const qreal average = metrics.averageCharWidth();
        // Qt draws glyphs of small fonts from cached bitmaps whose size it judges without the
        // stretch; at its own limit of 40 times the bitmaps of a printed card fail in FreeType and
        // Qt then copies glyphs from nowhere. Ten times is wider than any lettering on a card.
        if (average > 0)
            font.setStretch(int(std::lround(std::clamp(lf.lfWidth * 100.0 / average, 1.0, kMaxStretch))));
    }
    m_resolved = font;
    return font;
}
