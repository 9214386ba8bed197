#include "DialogUnits.h"

#include "model/ControlProperties.h"

#include <algorithm>

DialogUnits::DialogUnits(const QFontMetrics& metrics)
{
    // The average width is taken over the 52 Latin letters and rounded to a whole pixel, the
    // height is the font's line height: with an 8-point UI font at 96 dpi that is about 6 by 13
    // pixels, so one unit is about 1.5 pixels across and 1.625 down.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = std::max(1, (metrics.horizontalAdvance(letters) / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const { return MulDiv(units, m_baseX, 4); }

int DialogUnits::Y(int units) const { return MulDiv(units, m_baseY, 8); }

// Both edges are converted, so that controls that meet in units meet in pixels too.
QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    return QRect(X(x), Y(y), X(x + cx) - X(x), Y(y + cy) - Y(y));
}
