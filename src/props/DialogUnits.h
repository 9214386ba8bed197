#pragma once
// Dialog units: the pages are laid out in the units of a dialog template, a quarter of the
// font's average character width across and an eighth of its height down, so that a page keeps
// its proportions whatever font and resolution it is shown with.

#include <QFontMetrics>
#include <QRect>

class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int cx, int cy) const;

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

private:
    int m_baseX;
    int m_baseY;
};
