/*
 * Draws the program's icons in code. A strip and an index lead through InfoOf to a logical size
 * and grid and through PainterOf to a drawing function; Draw then sets up a scaled painter and
 * hands it over wrapped in a G, whose helpers turn cells into logical pixels. Within a picture the
 * order of calls matters, since later shapes cover earlier ones and several helpers leave their
 * pen and brush set on the painter. Image, Pixmap and StripImage render at once, while icons go
 * through StripIconEngine, which renders on request and keeps the results.
 */
#include "IconFactory.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Colours shared by all pictures, so the set reads as one family.
const QColor kInk(0x33, 0x3f, 0x4d);
const QColor kPaperEdge(0x7d, 0x8a, 0x98);
const QColor kPaperLine(0xa9, 0xb4, 0xc0);
const QColor kPaperFold(0xdd, 0xe3, 0xea);
const QColor kBlue(0x2f, 0x6f, 0xc0);
const QColor kBlueDark(0x1f, 0x4e, 0x8c);
const QColor kBlueLight(0xb5, 0xd3, 0xf5);
const QColor kRed(0xd6, 0x3a, 0x2f);
const QColor kRedDark(0x9c, 0x22, 0x1a);
const QColor kGreen(0x3a, 0x9a, 0x3a);
const QColor kGreenDark(0x24, 0x6b, 0x24);
const QColor kGreenLight(0xb9, 0xe3, 0xa8);
const QColor kOrange(0xf2, 0x9a, 0x2a);
const QColor kYellow(0xf6, 0xcf, 0x45);
const QColor kGold(0xa8, 0x7a, 0x14);
const QColor kBrown(0xc6, 0x93, 0x55);
const QColor kBrownDark(0x7a, 0x53, 0x2a);
const QColor kGrey(0xc8, 0xce, 0xd5);
const QColor kGreyDark(0x5e, 0x68, 0x73);
const QColor kCream(0xff, 0xf4, 0xd6);

// Drawing on a grid of 16 cells (26 for the application button); one cell is u pixels of the
// picture's logical size. Outlines are one pixel wide at every size and sit on pixel
// centres, so they stay sharp at 1x and, doubled, at 2x.
struct G {
    QPainter& p;
    // Logical pixels per cell: 1 for a 16-pixel picture on 16 cells, 2 for 32 pixels on 16 cells,
    // 1 for 26 on 26. Scaling for the device sits in the painter's transform, not here.
    qreal u;

    qreal X(qreal cell) const { return cell * u; }

    // The cell block (x, y, w, h) filled, with a one-pixel outline inside its edge.
    void Box(qreal x, qreal y, qreal w, qreal h, const QColor& fill, const QColor& line = {}) const
    {
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        if (line.isValid()) {
            p.setPen(QPen(line, 1));
            // The pen straddles the rectangle's edge. Moving it in by half a pixel and shortening
            // it by one keeps the line inside the block: at u = 1 a block from cell 1, 11 wide,
            // gives a rectangle from 1.5 to 11.5, whose outline covers pixels 1 and 11.
            p.drawRect(QRectF(X(x) + 0.5, X(y) + 0.5, X(w) - 1, X(h) - 1));
        } else {
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(X(x), X(y), X(w), X(h)));
        }
    }
    void RoundBox(qreal x, qreal y, qreal w, qreal h, qreal radius, const QColor& fill, const QColor& line) const
    {
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.setPen(line.isValid() ? QPen(line, 1) : QPen(Qt::NoPen));
        p.drawRoundedRect(QRectF(X(x) + 0.5, X(y) + 0.5, X(w) - 1, X(h) - 1), X(radius), X(radius));
    }
    // A line one pixel thick along the top of cell row y, from cell x1 up to x2.
    void HLine(qreal x1, qreal x2, qreal y, const QColor& c) const { Fill(x1, y, x2 - x1, 1.0 / u, c); }
    void VLine(qreal x, qreal y1, qreal y2, const QColor& c) const { Fill(x, y1, 1.0 / u, y2 - y1, c); }
    // fillRect takes its own colour and leaves the painter's pen and brush alone, so a Fill
    // between other calls changes no state.
    void Fill(qreal x, qreal y, qreal w, qreal h, const QColor& c) const { p.fillRect(QRectF(X(x), X(y), X(w), X(h)), c); }
    // A stroke between grid points; width in pixels of the logical size.
    void Line(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& c, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) const
    {
        p.setPen(QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin));
        p.drawLine(QPointF(X(x1), X(y1)), QPointF(X(x2), X(y2)));
    }
    // Scales the points and nothing more. Corners are not moved to pixel centres as in Box, so at
    // u = 1 a point needs a half cell, such as 1.5, for its outline to fall on whole pixels.
    QPolygonF Poly(std::initializer_list<QPointF> cells) const
    {
        QPolygonF poly;
        for (const QPointF& c : cells)
            poly << QPointF(X(c.x()), X(c.y()));
        return poly;
    }
    void Polygon(std::initializer_list<QPointF> cells, const QBrush& fill, const QColor& line = {}) const
    {
        p.setBrush(fill);
        p.setPen(line.isValid() ? QPen(line, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen));
        p.drawPolygon(Poly(cells));
    }
    // Takes the centre and the radii in cells but the line width in logical pixels, so a caller
    // that wants a heavier line in large pictures has to pass it.
    void Ellipse(qreal cx, qreal cy, qreal rx, qreal ry, const QBrush& fill, const QColor& line = {}, qreal width = 1) const
    {
        p.setBrush(fill);
        p.setPen(line.isValid() ? QPen(line, width) : QPen(Qt::NoPen));
        p.drawEllipse(QPointF(X(cx), X(cy)), X(rx), X(ry));
    }
    // A sheet of paper with a folded top-right corner.
    void Page(qreal x, qreal y, qreal w, qreal h, qreal fold = 3) const
    {
        const qreal l = X(x) + 0.5, t = X(y) + 0.5, r = X(x + w) - 0.5, b = X(y + h) - 0.5, f = X(fold);
        p.setPen(QPen(kPaperEdge, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(l, t), QPointF(r - f, t), QPointF(r, t + f), QPointF(r, b), QPointF(l, b)}));
        p.setBrush(kPaperFold);
        p.drawPolygon(QPolygonF({QPointF(r - f, t), QPointF(r - f, t + f), QPointF(r, t + f)}));
    }
    // Text lines on a page: rows from y step 2, from x1 to x2.
    void TextLines(qreal x1, qreal x2, qreal y, int rows, const QColor& c = kPaperLine) const
    {
        // The last row stops at 60 % of the width, like the end of a paragraph: Paste's lines from
        // 8 to 13 end at 13, 13 and 11.
        for (int i = 0; i < rows; ++i)
            HLine(x1, i == rows - 1 ? x1 + (x2 - x1) * 0.6 : x2, y + 2 * i, c);
    }
    // A dotted line of single pixels, one every two cells.
    void DottedH(qreal x1, qreal x2, qreal y, const QColor& c) const
    {
        for (qreal x = x1; x < x2; x += 2)
            Fill(x, y, 1, 1.0 / u, c);
    }
    void DottedV(qreal x, qreal y1, qreal y2, const QColor& c) const
    {
        for (qreal y = y1; y < y2; y += 2)
            Fill(x, y, 1.0 / u, 1, c);
    }
    // A double-headed arrow along row y (or column x).
    void ArrowH(qreal x1, qreal x2, qreal y, const QColor& c) const
    {
        // The shaft starts one cell in from each tip, where the head is already wide enough to
        // hide its square end.
        HLine(x1 + 1, x2 - 1, y, c);
        const qreal m = y + 0.5 / u;
        Polygon({{x1, m}, {x1 + 2.5, m - 2}, {x1 + 2.5, m + 2}}, c);
        Polygon({{x2, m}, {x2 - 2.5, m - 2}, {x2 - 2.5, m + 2}}, c);
    }
    void ArrowV(qreal x, qreal y1, qreal y2, const QColor& c) const
    {
        VLine(x, y1 + 1, y2 - 1, c);
        const qreal m = x + 0.5 / u;
        Polygon({{m, y1}, {m - 2, y1 + 2.5}, {m + 2, y1 + 2.5}}, c);
        Polygon({{m, y2}, {m - 2, y2 - 2.5}, {m + 2, y2 - 2.5}}, c);
    }
    // True for the 32-pixel strips on 16 cells. The device's pixel ratio has no part in it: a
    // 16-pixel picture drawn for a 200 % screen still has u = 1 and keeps its small form.
    bool Large() const { return u >= 2; }
};

using Painter = std::function<void(const G&)>;

// ---- Home and Format -------------------------------------------------------------------

void Paste(const G& g)
{
    g.Box(1, 2, 11, 13, kBrown, kBrownDark);
    g.Box(4, 1, 5, 3, kGrey, kGreyDark);
    g.Page(6, 5, 9, 10, 2.5);
    g.TextLines(8, 13, 9, 3);
}

void Cut(const G& g)
{
    g.Line(5, 1.5, 10.3, 10.3, kGreyDark, 1.4);
    g.Line(11, 1.5, 5.7, 10.3, kGreyDark, 1.4);
    g.Ellipse(4.8, 12.3, 2.3, 2.3, Qt::NoBrush, kRed, 1.4);
    g.Ellipse(11.2, 12.3, 2.3, 2.3, Qt::NoBrush, kRed, 1.4);
    g.Ellipse(8, 7.2, 0.8, 0.8, kInk);
}

void Copy(const G& g)
{
    g.Page(1, 1, 9, 11, 2.5);
    g.TextLines(3, 7, 5, 3);
    g.Page(6, 4, 9, 11, 2.5);
    g.TextLines(8, 13, 8, 3, kBlue);
}

void SelectArrow(const G& g)
{
    g.Polygon({{4.5, 1.5}, {4.5, 13.5}, {7.3, 10.8}, {9.3, 15}, {11.2, 14.1}, {9.2, 10}, {12.8, 10}}, Qt::white, kInk);
}

void AlignLeft(const G& g)
{
    // The bar fills cell column 1 and both boxes start at column 2, so they touch it. The other
    // three align pictures follow the same plan, for instance AlignRight, whose boxes end at 3 +
    // 11 = 7 + 7 = 14, where the bar begins.
    g.Fill(1, 1, 1, 14, kInk);
    g.Box(2, 3, 11, 4, kBlueLight, kBlue);
    g.Box(2, 9, 7, 4, kBlueLight, kBlue);
}

void AlignRight(const G& g)
{
    g.Fill(14, 1, 1, 14, kInk);
    g.Box(3, 3, 11, 4, kBlueLight, kBlue);
    g.Box(7, 9, 7, 4, kBlueLight, kBlue);
}

void AlignTop(const G& g)
{
    g.Fill(1, 1, 14, 1, kInk);
    g.Box(3, 2, 4, 11, kBlueLight, kBlue);
    g.Box(9, 2, 4, 7, kBlueLight, kBlue);
}

void AlignBottom(const G& g)
{
    g.Fill(1, 14, 14, 1, kInk);
    g.Box(3, 3, 4, 11, kBlueLight, kBlue);
    g.Box(9, 7, 4, 7, kBlueLight, kBlue);
}

void CenterHorizontal(const G& g)
{
    g.Box(0, 2, 16, 12, Qt::white, kPaperEdge);
    // The dots start at 3, 5, 7, 9 and 11, and the box drawn next covers rows 5 to 11, so just the
    // first and the last stay visible.
    g.DottedV(7.5, 3, 13, kRed);
    g.Box(4, 5, 8, 6, kBlueLight, kBlue);
    g.Polygon({{1, 6}, {3.5, 8}, {1, 10}}, kInk);
    g.Polygon({{15, 6}, {12.5, 8}, {15, 10}}, kInk);
}

void CenterVertical(const G& g)
{
    g.Box(2, 0, 12, 16, Qt::white, kPaperEdge);
    g.DottedH(3, 13, 7.5, kRed);
    g.Box(5, 4, 6, 8, kBlueLight, kBlue);
    g.Polygon({{6, 1}, {8, 3.5}, {10, 1}}, kInk);
    g.Polygon({{6, 15}, {8, 12.5}, {10, 15}}, kInk);
}

void SendToBack(const G& g)
{
    g.Box(1, 1, 9, 9, kBlue, kBlueDark);
    g.Box(6, 6, 9, 9, kGrey, kGreyDark);
}

void BringToFront(const G& g)
{
    g.Box(1, 1, 9, 9, kGrey, kGreyDark);
    g.Box(6, 6, 9, 9, kBlue, kBlueDark);
}

void DeleteCross(const G& g)
{
    g.Line(3.5, 3.5, 12.5, 12.5, kRed, g.Large() ? 3.5 : 2.2);
    g.Line(12.5, 3.5, 3.5, 12.5, kRed, g.Large() ? 3.5 : 2.2);
}

void SelectAll(const G& g)
{
    g.p.setBrush(Qt::NoBrush);
    QPen dash(kInk, 1);
    dash.setDashPattern({2, 2});
    g.p.setPen(dash);
    g.p.drawRect(QRectF(g.X(1) + 0.5, g.X(1) + 0.5, g.X(14) - 1, g.X(14) - 1));
    g.Box(3, 3, 6, 5, kBlueLight, kBlue);
    g.Box(7, 8, 6, 5, kBlueLight, kBlue);
}

void Picture(const G& g)
{
    g.Box(1, 2, 14, 12, QColor(0xd4, 0xea, 0xfb), kInk);
    g.Polygon({{2, 13}, {6, 7.5}, {9, 11}, {11, 9}, {14, 13}}, kGreen);
    g.Ellipse(11, 5.5, 1.6, 1.6, kYellow, kOrange);
}

void TextBox(const G& g)
{
    g.Box(1, 2, 14, 12, Qt::white, kInk);
    const qreal w = g.Large() ? 2.2 : 1.4;
    g.Line(3.5, 12, 6.3, 4.5, kBlueDark, w, Qt::FlatCap);
    g.Line(6.3, 4.5, 9.1, 12, kBlueDark, w, Qt::FlatCap);
    g.Line(4.7, 9.5, 7.9, 9.5, kBlueDark, g.Large() ? 1.6 : 1);
    g.VLine(11, 4, 13, kInk);
    g.HLine(10, 12, 4, kInk);
    g.HLine(10, 12, 12.5, kInk);
}

void Calendar(const G& g)
{
    g.Box(1, 2, 14, 13, Qt::white, kInk);
    g.Fill(1, 2, 14, 3, kRed);
    g.Fill(4, 1, 1, 3, kGreyDark);
    g.Fill(11, 1, 1, 3, kGreyDark);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            g.Fill(3 + col * 3, 6.5 + row * 2.7, 2, 1.6, row == 1 && col == 2 ? kBlue : kPaperLine);
}

void RectShape(const G& g)
{
    g.Box(2, 4, 12, 9, QColor(0xdc, 0xeb, 0xfb), kBlueDark);
    // A second frame half a cell further in is one pixel at u = 2, right against the first, and
    // makes the outline two pixels thick. Its invalid fill leaves the blue inside untouched.
    if (g.Large())
        g.Box(2.5, 4.5, 11, 8, QColor(), kBlueDark);
}

void LineShape(const G& g)
{
    g.Line(2.5, 13.5, 13.5, 2.5, kBlueDark, g.Large() ? 2.5 : 1.5);
    // The handles come after the line and cover its ends: each is centred on an end point, as 1 +
    // 3 / 2 = 2.5 and 12 + 3 / 2 = 13.5.
    g.Box(1, 12, 3, 3, Qt::white, kInk);
    g.Box(12, 1, 3, 3, Qt::white, kInk);
}

void QsoField(const G& g)
{
    g.RoundBox(0, 4, 16, 9, 1, kCream, kBlue);
    // The large form spells the word with a font of 8 logical pixels, which grows with the
    // painter's scale; the small form has four bars in its place, at 2.5, 5.3, 8.1 and 10.9.
    if (g.Large()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(8);
        font.setBold(true);
        g.p.setFont(font);
        g.p.setPen(kBlueDark);
        g.p.drawText(QRectF(g.X(0), g.X(4), g.X(16), g.X(9)), Qt::AlignCenter, QStringLiteral("CALL"));
    } else {
        for (int i = 0; i < 4; ++i)
            g.Fill(2.5 + i * 2.8, 6.5, 2, 4, kBlueDark);
    }
    g.DottedH(1, 15, 14.5, kRed);
}

void Magnifier(const G& g, bool plus)
{
    g.Line(10, 10, 14.2, 14.2, kGreyDark, g.Large() ? 5 : 2.8);
    g.Ellipse(6.5, 6.5, 5, 5, QColor(0xe8, 0xf2, 0xfc), kInk, g.Large() ? 1.5 : 1.1);
    g.Fill(4, 6, 5, 1, kBlueDark);
    if (plus)
        g.Fill(6, 4, 1, 5, kBlueDark);
}

void Properties(const G& g)
{
    g.Box(1, 1, 14, 14, Qt::white, kInk);
    g.Fill(1, 1, 14, 3, kBlue);
    g.Fill(3, 6, 3, 1, kGreyDark);
    g.Box(7, 5, 7, 3, Qt::white, kPaperEdge);
    g.Fill(3, 10, 3, 1, kGreyDark);
    g.Box(7, 9, 7, 3, Qt::white, kPaperEdge);
    g.Fill(8, 10, 3, 1, kBlue);
}

void SameWidth(const G& g)
{
    g.Box(3, 1, 10, 4, kBlueLight, kBlue);
    g.Box(3, 11, 10, 4, kBlueLight, kBlue);
    g.ArrowH(1, 15, 7.5, kInk);
}

void SameHeight(const G& g)
{
    g.Box(1, 3, 4, 10, kBlueLight, kBlue);
    g.Box(11, 3, 4, 10, kBlueLight, kBlue);
    g.ArrowV(7.5, 1, 15, kInk);
}

void SpaceAcross(const G& g)
{
    for (int i = 0; i < 3; ++i)
        g.Box(1 + i * 5, 2, 4, 8, kBlueLight, kBlue);
    g.ArrowH(1, 15, 12.5, kInk);
}

void SpaceDown(const G& g)
{
    for (int i = 0; i < 3; ++i)
        g.Box(2, 1 + i * 5, 8, 4, kBlueLight, kBlue);
    g.ArrowV(12.5, 1, 15, kInk);
}

void TextArt(const G& g)
{
    QPainterPath a;
    a.addPolygon(g.Poly({{1, 15}, {6.3, 1}, {9.7, 1}, {15, 15}, {11.4, 15}, {10.3, 11.8}, {5.7, 11.8}, {4.6, 15}}));
    a.closeSubpath();
    QPainterPath hole;
    hole.addPolygon(g.Poly({{6.7, 9}, {9.3, 9}, {8, 5}}));
    hole.closeSubpath();
    a = a.subtracted(hole);
    // A soft glow behind the letter, as the text-art effects give it.
    g.p.setPen(QPen(QColor(0xff, 0xd8, 0x4a, 150), g.Large() ? 3 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.p.setBrush(Qt::NoBrush);
    g.p.drawPath(a);
    QLinearGradient fill(0, g.X(1), 0, g.X(15));
    fill.setColorAt(0, kOrange);
    fill.setColorAt(1, kRed);
    g.p.setBrush(fill);
    g.p.setPen(QPen(kRedDark, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    g.p.drawPath(a);
}

void QsoGrid(const G& g)
{
    g.Box(1, 2, 14, 12, Qt::white, kInk);
    g.Fill(2, 3, 12, 3, kBlueLight);
    g.HLine(2, 14, 6, kInk);
    g.HLine(2, 14, 10, kPaperEdge);
    g.VLine(6, 3, 13, kPaperEdge);
    g.VLine(10, 3, 13, kPaperEdge);
}

void LoadLog(const G& g)
{
    g.Page(5, 1, 10, 14);
    g.TextLines(7, 13, 5, 4);
    g.Fill(0, 7, 6, 2, kGreen);
    g.Polygon({{5, 4.5}, {9, 8}, {5, 11.5}}, kGreen, kGreenDark);
}

// The log page of Load QSOs ADIF, crossed out.
void ClearLog(const G& g)
{
    g.Page(1, 1, 10, 14);
    g.TextLines(3, 9, 5, 4);
    const qreal width = g.Large() ? 3 : 2;
    g.Line(8.5, 8.5, 14, 14, kRed, width);
    g.Line(14, 8.5, 8.5, 14, kRed, width);
}

void PrinterBody(const G& g, const QColor& paper, const QColor& paperLine)
{
    // The sheet reaches to row 7 and the body starts at row 6, so the body covers its lower end
    // and the paper seems to go in. PrintCards and Printer put their output in front afterwards.
    g.Box(4, 1, 8, 6, paper, paperLine);
    g.Box(1, 6, 14, 6, QColor(0xd5, 0xda, 0xe0), kGreyDark);
    g.Fill(12, 8, 1, 1, kGreen);
}

void PrintCards(const G& g)
{
    PrinterBody(g, Qt::white, kPaperEdge);
    g.Box(4, 8, 10, 7, kCream, kBlue);
    g.Box(2, 10, 10, 6, kCream, kBlue);
    g.Fill(3, 12, 6, 1, kRed);
    g.Fill(3, 14, 4, 1, kBlueDark);
}

// A curved arrow, one outlined shape: the head points left and the band leaves it to the
// right and bends down. Redo is the same arrow mirrored.
void CurvedArrow(const G& g, bool pointsRight)
{
    // The mirroring must not outlast this function, so the painter's transform is saved here and
    // restored at the end.
    g.p.save();
    if (pointsRight) {
        // Together these two calls map x to 16 - x: the arrow's tip moves from 0.8 to 15.2.
        // Heights stay as they are, and with them the vertical gradient.
        g.p.translate(g.X(16), 0);
        g.p.scale(-1, 1);
    }
    QPainterPath bend;
    // The bend starts at 5, inside the head, whose back edge is at 6.2, so band and head overlap
    // and join without a gap.
    bend.moveTo(g.X(5), g.X(6.5));
    bend.cubicTo(g.X(10.5), g.X(6.5), g.X(14.2), g.X(8.5), g.X(13.4), g.X(14.6));
    QPainterPathStroker band;
    band.setWidth(g.X(3.4));
    band.setCapStyle(Qt::FlatCap);
    QPainterPath head;
    head.addPolygon(g.Poly({{0.8, 6.5}, {6.2, 1.2}, {6.2, 11.8}}));
    head.closeSubpath();
    // createStroke turns the curve into the outline of a band 3.4 cells wide. Uniting and
    // simplifying drops the edges inside, so the pen draws a single contour around the whole
    // arrow.
    const QPainterPath arrow = band.createStroke(bend).united(head).simplified();
    QLinearGradient fill(0, g.X(1), 0, g.X(15));
    fill.setColorAt(0, QColor(0x5a, 0x9c, 0xe6));
    fill.setColorAt(1, kBlue);
    g.p.setBrush(fill);
    g.p.setPen(QPen(kBlueDark, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    g.p.drawPath(arrow);
    g.p.restore();
}

void Undo(const G& g) { CurvedArrow(g, false); }
void Redo(const G& g) { CurvedArrow(g, true); }

// ---- Panel strip -----------------------------------------------------------------------

void InsertPanel(const G& g)
{
    g.RoundBox(1, 2, 13, 10, 1, kCream, kBlue);
    g.Fill(3, 5, 5, 1, kRed);
    g.Fill(3, 8, 3, 1, kBlueDark);
    g.Ellipse(11.5, 11.5, 4, 4, kGreen, kGreenDark);
    g.Fill(9.5, 11, 4, 1, Qt::white);
    g.Fill(11, 9.5, 1, 4, Qt::white);
}

void ToolsPanel(const G& g)
{
    g.Box(1, 1, 6, 6, kBlueLight, kBlue);
    g.Box(9, 1, 6, 6, kGreenLight, kGreen);
    g.Box(1, 9, 6, 6, QColor(0xfc, 0xdc, 0x9c), kOrange);
    g.Box(9, 9, 6, 6, kBlueLight, kBlue);
}

void RoundBadge(const G& g, const QColor& top, const QColor& bottom)
{
    QLinearGradient fill(0, 0, 0, g.X(16));
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    g.Ellipse(8, 8, 7.5, 7.5, fill, kBlueDark);
}

void HelpBadge(const G& g)
{
    RoundBadge(g, QColor(0x5a, 0x9c, 0xe6), kBlue);
    // The question mark as strokes: hook, stem and dot.
    QPainterPath hook;
    hook.moveTo(g.X(5.6), g.X(6.3));
    hook.cubicTo(g.X(5.6), g.X(3.2), g.X(10.6), g.X(3.2), g.X(10.4), g.X(6.2));
    hook.cubicTo(g.X(10.3), g.X(7.9), g.X(8), g.X(8), g.X(8), g.X(10));
    // RoundBadge leaves its gradient brush on the painter, and drawPath would fill the hook with
    // it.
    g.p.setBrush(Qt::NoBrush);
    g.p.setPen(QPen(Qt::white, g.Large() ? 3 : 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.p.drawPath(hook);
    g.Ellipse(8, 12.4, 1.1, 1.1, Qt::white);
}

void AboutBadge(const G& g)
{
    RoundBadge(g, QColor(0x5a, 0x9c, 0xe6), kBlue);
    g.Fill(7, 3, 2, 2, Qt::white);
    g.Fill(7, 6, 2, 7, Qt::white);
}

// ---- File menu -------------------------------------------------------------------------

void Sparkle(const G& g, qreal cx, qreal cy, qreal r)
{
    // Four tips at distance r alternate with four waist points offset by 0.3 r both ways. For
    // NewPage, r = 3.5 around (12, 4) puts the tips at 8.5 and 15.5 across and at 0.5 and 7.5
    // down.
    g.Polygon({{cx, cy - r}, {cx + r * 0.3, cy - r * 0.3}, {cx + r, cy}, {cx + r * 0.3, cy + r * 0.3}, {cx, cy + r},
               {cx - r * 0.3, cy + r * 0.3}, {cx - r, cy}, {cx - r * 0.3, cy - r * 0.3}},
              kYellow, kGold);
}

void NewPage(const G& g)
{
    g.Page(2, 1, 11, 14);
    Sparkle(g, 12, 4, 3.5);
}

void OpenFolder(const G& g)
{
    g.Polygon({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}, QColor(0xe2, 0xae, 0x45), kGold);
    g.Page(4, 2, 8, 8, 2);
    g.Polygon({{1.5, 13.5}, {3.8, 7.5}, {15.5, 7.5}, {13.2, 13.5}}, QColor(0xf9, 0xd8, 0x76), kGold);
}

void FloppyDisk(const G& g, qreal x, qreal y, qreal s)
{
    // The parts are laid out for a disk 14 cells wide and scaled by k. Save draws it at 14, where
    // k = 1; SaveAs at 12, where the offset of 9 becomes about 7.7, leaving room for the pencil.
    const qreal k = s / 14;
    g.Box(x, y, s, s, kBlue, kBlueDark);
    g.Box(x + 3 * k, y, 8 * k, 6 * k, Qt::white, kBlueDark);
    g.Fill(x + 8.5 * k, y + 1 * k, 1.5 * k, 3.5 * k, kBlueDark);
    g.Box(x + 3 * k, y + 9 * k, 8 * k, 5 * k, kGrey, kBlueDark);
}

void Save(const G& g) { FloppyDisk(g, 1, 1, 14); }

void SaveAs(const G& g)
{
    FloppyDisk(g, 1, 1, 12);
    g.Line(8.8, 14.5, 15, 8.3, kOrange, g.Large() ? 5 : 3, Qt::FlatCap);
    g.Polygon({{7.2, 16}, {7.6, 13.3}, {9.9, 15.6}}, kInk);
}

void Printer(const G& g)
{
    PrinterBody(g, Qt::white, kPaperEdge);
    g.Box(3, 10, 10, 6, Qt::white, kGreyDark);
    g.TextLines(5, 11, 12, 2);
}

void QuickPrint(const G& g)
{
    Printer(g);
    g.Polygon({{10.5, 0}, {6.5, 6.5}, {9, 6.5}, {7.5, 11}, {12.5, 4.5}, {10, 4.5}, {11.8, 0}}, kYellow, kGold);
}

void PrintPreview(const G& g)
{
    g.Page(1, 1, 11, 14);
    g.TextLines(3, 9, 5, 3);
    g.Line(11.5, 11.5, 15, 15, kGreyDark, g.Large() ? 4 : 2.4);
    g.Ellipse(9.5, 9.5, 3.5, 3.5, QColor(0xe8, 0xf2, 0xfc, 220), kInk, g.Large() ? 1.5 : 1.1);
}

void CloseDesign(const G& g)
{
    g.Page(1, 1, 11, 14);
    g.TextLines(3, 9, 5, 3);
    g.Ellipse(11.5, 11.5, 4, 4, kRed, kRedDark);
    const qreal w = g.Large() ? 2 : 1.2;
    g.Line(10, 10, 13, 13, Qt::white, w);
    g.Line(13, 10, 10, 13, Qt::white, w);
}

void PrintSetup(const G& g)
{
    g.Page(2, 1, 12, 14);
    // Page leaves the colour of its fold as the brush; without this line the dashed frame would be
    // filled with it.
    g.p.setBrush(Qt::NoBrush);
    QPen dash(kBlue, 1);
    dash.setDashPattern({2, 2});
    g.p.setPen(dash);
    g.p.drawRect(QRectF(g.X(4) + 0.5, g.X(4) + 0.5, g.X(8) - 1, g.X(9) - 1));
    g.ArrowH(4, 12, 14, kInk);
    g.ArrowV(15, 1, 15, kInk);
}

void ExitDoor(const G& g)
{
    g.Box(2, 1, 8, 14, kBrown, kBrownDark);
    g.Box(3, 2, 6, 12, QColor(0xe2, 0xb8, 0x82), kBrownDark);
    g.Fill(7, 8, 1, 1, kInk);
    g.Fill(8, 7, 5, 2, kGreen);
    g.Polygon({{12, 4.5}, {16, 8}, {12, 11.5}}, kGreen, kGreenDark);
}

void ReportBug(const G& g)
{
    g.Box(1, 3, 13, 9, Qt::white, kInk);
    g.Line(1.5, 3.5, 7.5, 8, kPaperEdge, 1);
    g.Line(13.5, 3.5, 7.5, 8, kPaperEdge, 1);
    // The bug: legs, body and head.
    for (int i = 0; i < 3; ++i) {
        // Legs start outside and end under the body, which is drawn over them. The right ones
        // mirror the left about x = 11.5, as 8.3 + 14.7 = 23 shows.
        g.Line(8.3, 10 + i * 1.6, 9.7, 9.5 + i * 2, kInk, 0.9);
        g.Line(14.7, 10 + i * 1.6, 13.3, 9.5 + i * 2, kInk, 0.9);
    }
    g.Ellipse(11.5, 11.8, 2.6, 3.3, kRed, kRedDark);
    g.Ellipse(11.5, 8.2, 1.5, 1.2, kInk);
    g.Line(11.5, 9, 11.5, 15, kRedDark, 0.8, Qt::FlatCap);
}

void SpeechBubbles(const G& g)
{
    g.RoundBox(1, 1, 10, 7, 1.5, kBlueLight, kBlue);
    g.Polygon({{3, 7.5}, {3, 10.5}, {6, 7.5}}, kBlueLight, kBlue);
    g.Fill(3.5, 4, 1, 1, kBlueDark);
    g.Fill(5.5, 4, 1, 1, kBlueDark);
    g.Fill(7.5, 4, 1, 1, kBlueDark);
    g.RoundBox(6, 7, 9, 6, 1.5, kGreenLight, kGreen);
    g.Polygon({{12, 12.5}, {13, 15.5}, {9.5, 12.5}}, kGreenLight, kGreen);
    g.HLine(8, 13, 9, kGreenDark);
    g.HLine(8, 11.5, 11, kGreenDark);
}

void Globe(const G& g)
{
    QRadialGradient sea(QPointF(g.X(6), g.X(5)), g.X(9));
    sea.setColorAt(0, QColor(0x8c, 0xc6, 0xf5));
    sea.setColorAt(1, kBlue);
    g.Ellipse(8, 8, 7, 7, sea, kBlueDark);
    const QColor grid(255, 255, 255, 170);
    g.Ellipse(8, 8, 3, 7, Qt::NoBrush, grid);
    g.Line(8, 1, 8, 15, grid, 1, Qt::FlatCap);
    g.Line(1, 8, 15, 8, grid, 1, Qt::FlatCap);
    // At this height, 3.2 cells above the middle, the circle reaches about 6.2 cells to each side;
    // ends 5.8 from the middle keep the line inside it. The next line is its mirror image below.
    g.Line(2.2, 4.8, 13.8, 4.8, grid, 1, Qt::FlatCap);
    g.Line(2.2, 11.2, 13.8, 11.2, grid, 1, Qt::FlatCap);
}

// ---- Application button ----------------------------------------------------------------

// The program's logo on a grid of 26 cells: a QSL card under a station's radio waves. The
// scalable icons of the icon theme (desktop/icons) repeat this drawing and the design file's
// below by hand; the install test holds them to it.
void Logo(const G& g)
{
    g.p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient card(0, g.X(9), 0, g.X(25));
    card.setColorAt(0, QColor(0xff, 0xfb, 0xf0));
    card.setColorAt(1, kCream);
    g.p.setBrush(card);
    g.p.setPen(QPen(kBlueDark, 1));
    g.p.drawRoundedRect(QRectF(g.X(1) + 0.5, g.X(9) + 0.5, g.X(24) - 1, g.X(16) - 1), g.X(2), g.X(2));
    g.Fill(2, 21, 22, 1, kRed);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A pixel size has to be above zero, hence the lower bound. The exact size matters little,
    // because the lettering is scaled to its target below.
    font.setPixelSize(qMax(1, qRound(g.X(9))));
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("QSL"));
    const QRectF box = text.boundingRect();
    const QRectF target(g.X(3), g.X(11.5), g.X(20), g.X(8));
    // The smaller ratio fits the lettering both ways and keeps its shape: a text box of 25 by 8 in
    // a target of 20 by 8 gives min(0.8, 1) = 0.8. A substitute font with other widths therefore
    // still fits.
    const qreal scale = qMin(target.width() / box.width(), target.height() / box.height());
    g.p.save();
    // Read from the last call up: the text's centre moves to the origin, is scaled there and then
    // lands on the target's centre.
    g.p.translate(target.center());
    g.p.scale(scale, scale);
    g.p.translate(-box.center());
    g.p.setPen(Qt::NoPen);
    g.p.setBrush(kBlueDark);
    g.p.drawPath(text);
    g.p.restore();

    // Mast and waves above the card.
    g.Line(13, 9, 13, 3.5, kInk, g.X(1.3), Qt::FlatCap);
    g.Ellipse(13, 3, 1.3, 1.3, kRed);
    g.p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        const qreal r = g.X(2.6 * i + 0.5);
        const QRectF arc(g.X(13) - r, g.X(3) - r, 2 * r, 2 * r);
        g.p.setPen(QPen(kRed, g.X(1.1), Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counted anticlockwise from the right: this arc
        // runs from -35 to 35 degrees, the next from 145 to 215, on the left.
        g.p.drawArc(arc, -35 * 16, 70 * 16);
        g.p.drawArc(arc, 145 * 16, 70 * 16);
    }
}

// A design file in the file manager: a sheet of paper with the logo on it, on the logo's
// grid of 26 cells.
void DesignDocument(const G& g)
{
    g.Page(3, 0, 20, 26, 6);
    g.p.save();
    // At 0.68 the logo is 17.68 cells wide; starting at 4.16, its middle is 4.16 + 8.84 = 13, the
    // middle of the page. The start at 6.5 puts it just below the fold.
    g.p.translate(g.X(4.16), g.X(6.5));
    g.p.scale(0.68, 0.68);
    Logo(g);
    g.p.restore();
}

struct StripInfo {
    int size;   // logical width and height of one picture
    // Counts slots, including those without a picture: Panel has 42 slots and five pictures.
    int count;
    int grid;   // cells across a picture
};

StripInfo InfoOf(Strip strip)
{
    switch (strip) {
    case Strip::HomeSmall: return {16, 40, 16};
    case Strip::HomeLarge: return {32, 22, 16};
    case Strip::AppButton: return {26, 1, 26};
    case Strip::Panel: return {16, 42, 16};
    case Strip::FileLarge: return {32, 21, 16};
    case Strip::FileSmall: return {16, 16, 16};
    }
    // Reached for a value outside the enumeration. The count of 0 makes HasPicture refuse it,
    // while size and grid stay usable as divisors.
    return {16, 0, 16};
}

// Which picture sits at which index. Small and large strips of a category share their
// pictures under different indexes; each entry is drawn at the strip's size.
const std::map<std::pair<Strip, int>, Painter>& Pictures()
{
    // Built at the first call and not changed afterwards, so the pointers PainterOf takes into it
    // stay valid.
    static const std::map<std::pair<Strip, int>, Painter> table = [] {
        std::map<std::pair<Strip, int>, Painter> t;
        auto put = [&t](Strip s, int i, Painter p) { t[{s, i}] = std::move(p); };
        const Painter zoomIn = [](const G& g) { Magnifier(g, true); };
        const Painter zoomOut = [](const G& g) { Magnifier(g, false); };

        using S = Strip;
        put(S::HomeSmall, 0, Paste);
        put(S::HomeSmall, 1, Cut);
        put(S::HomeSmall, 2, Copy);
        put(S::HomeSmall, 3, Undo);
        put(S::HomeSmall, 4, Redo);
        put(S::HomeSmall, 7, SelectArrow);
        put(S::HomeSmall, 11, AlignLeft);
        put(S::HomeSmall, 12, AlignRight);
        put(S::HomeSmall, 13, AlignTop);
        put(S::HomeSmall, 14, AlignBottom);
        put(S::HomeSmall, 15, CenterHorizontal);
        put(S::HomeSmall, 16, CenterVertical);
        put(S::HomeSmall, 17, SendToBack);
        put(S::HomeSmall, 18, BringToFront);
        put(S::HomeSmall, 19, DeleteCross);
        put(S::HomeSmall, 20, SelectAll);
        put(S::HomeSmall, 21, Picture);
        put(S::HomeSmall, 22, TextBox);
        put(S::HomeSmall, 23, Calendar);
        put(S::HomeSmall, 24, RectShape);
        put(S::HomeSmall, 25, LineShape);
        put(S::HomeSmall, 26, QsoField);
        put(S::HomeSmall, 27, zoomIn);
        put(S::HomeSmall, 28, zoomOut);
        put(S::HomeSmall, 29, Properties);
        put(S::HomeSmall, 30, SameWidth);
        put(S::HomeSmall, 31, SameHeight);
        put(S::HomeSmall, 32, SpaceAcross);
        put(S::HomeSmall, 33, SpaceDown);
        put(S::HomeSmall, 35, TextArt);
        put(S::HomeSmall, 36, QsoGrid);
        put(S::HomeSmall, 37, LoadLog);
        put(S::HomeSmall, 38, PrintCards);
        put(S::HomeSmall, 39, ClearLog);

        put(S::HomeLarge, 0, Paste);
        put(S::HomeLarge, 2, AlignLeft);
        put(S::HomeLarge, 3, AlignRight);
        put(S::HomeLarge, 4, AlignTop);
        put(S::HomeLarge, 5, AlignBottom);
        put(S::HomeLarge, 6, CenterHorizontal);
        put(S::HomeLarge, 7, CenterVertical);
        put(S::HomeLarge, 8, SendToBack);
        put(S::HomeLarge, 9, BringToFront);
        put(S::HomeLarge, 10, Picture);
        put(S::HomeLarge, 11, SelectArrow);
        put(S::HomeLarge, 12, TextBox);
        put(S::HomeLarge, 13, Calendar);
        put(S::HomeLarge, 14, RectShape);
        put(S::HomeLarge, 15, LineShape);
        put(S::HomeLarge, 16, QsoField);
        put(S::HomeLarge, 17, TextArt);
        put(S::HomeLarge, 18, QsoGrid);
        put(S::HomeLarge, 19, LoadLog);
        put(S::HomeLarge, 20, PrintCards);
        put(S::HomeLarge, 21, ClearLog);

        put(S::AppButton, 0, Logo);

        put(S::Panel, 0, Undo);
        put(S::Panel, 7, InsertPanel);
        put(S::Panel, 27, ToolsPanel);
        put(S::Panel, 40, HelpBadge);
        put(S::Panel, 41, AboutBadge);

        // The two File strips share these indexes, but not all: 15 is Globe in the large strip and
        // ExitDoor in the small one, so an index has to stay with its strip.
        for (const S s : {S::FileSmall, S::FileLarge}) {
            put(s, 0, NewPage);
            put(s, 1, OpenFolder);
            put(s, 2, Save);
            put(s, 3, SaveAs);
            put(s, 6, Printer);
            put(s, 7, QuickPrint);
            put(s, 8, PrintPreview);
            put(s, 9, CloseDesign);
            put(s, 11, PrintSetup);
        }
        put(S::FileLarge, 5, ReportBug);
        put(S::FileLarge, 14, SpeechBubbles);
        put(S::FileLarge, 15, Globe);
        put(S::FileSmall, 15, ExitDoor);
        return t;
    }();
    return table;
}

const Painter* PainterOf(Strip strip, int index)
{
    const auto& table = Pictures();
    const auto it = table.find({strip, index});
    // Null marks an empty slot; Draw answers it with a transparent image and Icon, through
    // HasPicture, with a null icon.
    return it == table.end() ? nullptr : &it->second;
}

// Draws a picture of `size` logical pixels on a grid of `grid` cells into a square image of
// the given pixel size; an empty image when there is no painter.
QImage Draw(const Painter* painter, int size, int grid, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Zero or negative sizes give a null image and leave here, before a painter is opened on it.
    if (!painter || pixels <= 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps logical pixels to image pixels: a 16-pixel picture drawn at 24 gets a scale of 1.5,
    // while u stays 1. Drawing functions thus need to know nothing of the real size, and one-pixel
    // outlines grow with it.
    p.scale(qreal(pixels) / size, qreal(pixels) / size);
    (*painter)(G{p, qreal(size) / grid});
    return image;
}

QImage Render(Strip strip, int index, int pixels)
{
    const StripInfo info = InfoOf(strip);
    return Draw(PainterOf(strip, index), info.size, info.grid, pixels);
}

// Disabled pictures: grey, lighter and half transparent, so they read as unavailable in
// every look.
QImage Disabled(QImage image)
{
    // Needs the premultiplied 32-bit format that Draw makes. The arithmetic is that of Greyed in
    // GreyIconStyle.cpp, so a change belongs in both places if the two greys are to match.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            // A clear pixel needs no change, and its alpha of 0 would be a divisor below.
            if (a == 0)
                continue;
            // Premultiplied: un-premultiply, grey, lighten, premultiply with the new alpha.
            const int r = qRed(c) * 255 / a, gr = qGreen(c) * 255 / a, b = qBlue(c) * 255 / a;
            // The weights 11, 16 and 5 add up to 32, so the brightness stays within 0 to 255 and
            // is then squeezed into 110 to 255: black becomes 110, white 255.
            const int grey = 110 + (r * 11 + gr * 16 + b * 5) / 32 * 145 / 255;
            // An opaque pixel gets 255 * 45 / 100 = 114. Opaque black is then stored as 110 * 114
            // / 255 = 49 in each colour channel, which stays below the alpha as the format
            // demands.
            const int na = a * 45 / 100;
            line[x] = qRgba(grey * na / 255, grey * na / 255, grey * na / 255, na);
        }
    }
    return image;
}

// The sizes a desktop looks for in an application's icon: menus, panels, task switchers and
// title bars ask for these, and a size on the list is drawn for them rather than scaled.
const QList<QSize> kApplicationIconSizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                         {48, 48}, {64, 64}, {128, 128}, {256, 256}};

// Stands behind a QIcon for one slot of a strip. Strip and index stay fixed; the size list is what
// the engine announces and does not limit the sizes it can draw.
class StripIconEngine final : public QIconEngine {
public:
    StripIconEngine(Strip strip, int index, QList<QSize> sizes) : m_strip(strip), m_index(index), m_sizes(std::move(sizes)) {}

    // Drawn for the pixels it will cover, so a button on a 150 % or 200 % screen gets a
    // picture made for it rather than a small one blown up. The painter's device transform
    // holds the device's pixel ratio as well as any scaling of the painter.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QTransform& t = painter->deviceTransform();
        // Length of the transformed horizontal unit, so a rotation does not change it. At 150 % it
        // is 1.5, and a rect of 16 by 16 asks for 24 pixels.
        const qreal ratio = std::hypot(t.m11(), t.m12());
        painter->drawPixmap(rect, Drawn(qRound(qMin(rect.width(), rect.height()) * ratio), mode, ratio));
    }
    // QIcon asks for the size in device pixels here and sets the pixel ratio on the result
    // itself, so the ratio is left to it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return Drawn(qMin(size.width(), size.height()), mode, 1.0);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Pictures are square, so the shorter side decides: 40 by 24 gives 24 by 24. The answer is
        // not rounded to a size on the list.
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    // The copy starts with an empty cache and draws its own pictures.
    QIconEngine* clone() const override { return new StripIconEngine(m_strip, m_index, m_sizes); }
    // Names the kind of engine and is the same for every strip and index, so it cannot tell two
    // pictures apart.
    QString key() const override { return QStringLiteral("MevStripIcon"); }

private:
    // The picture `pixels` wide and high, for a device of the given pixel ratio. Buttons ask
    // for their picture at every repaint; each size is drawn once.
    QPixmap Drawn(int pixels, QIcon::Mode mode, qreal ratio)
    {
        // Normal, active and selected share one picture; disabled is the one mode that differs.
        const bool disabled = mode == QIcon::Disabled;
        // Bit 0 holds the disabled flag, the bits above it the pixels, and bit 32 upwards the
        // ratio in hundredths. For 24 pixels, disabled, at 1.5 the low half is 49 and the high
        // half 150. The ratio belongs in the key because the stored pixmap carries it.
        const quint64 key = (quint64(pixels) << 1) | (disabled ? 1 : 0) | (quint64(qRound(ratio * 100)) << 32);
        if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
            return *it;
        QImage image = Render(m_strip, m_index, pixels);
        if (disabled)
            image = Disabled(std::move(image));
        QPixmap pm = QPixmap::fromImage(image);
        pm.setDevicePixelRatio(ratio);
        // Entries stay as long as the engine does, one for each key asked for.
        m_cache.insert(key, pm);
        return pm;
    }

    Strip m_strip;
    int m_index;
    QList<QSize> m_sizes;
    QHash<quint64, QPixmap> m_cache;
};

}

QSize IconFactory::ImageSize(Strip strip)
{
    const int s = InfoOf(strip).size;
    return {s, s};
}

// Slots, not pictures; HasPicture tells whether one is filled.
int IconFactory::ImageCount(Strip strip) { return InfoOf(strip).count; }

bool IconFactory::HasPicture(Strip strip, int index)
{
    return index >= 0 && index < ImageCount(strip) && PainterOf(strip, index) != nullptr;
}

QImage IconFactory::Image(Strip strip, int index, qreal devicePixelRatio)
{
    // Sizes are rounded to whole pixels: 26 at a ratio of 1.25 is 32.5 and becomes 33.
    QImage image = Render(strip, index, qRound(InfoOf(strip).size * devicePixelRatio));
    // Set after the drawing. A QPainter on an image with a ratio scales by it, which would come on
    // top of the scale in Draw.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap IconFactory::Pixmap(Strip strip, int index, qreal devicePixelRatio)
{
    QPixmap pm = QPixmap::fromImage(Render(strip, index, qRound(InfoOf(strip).size * devicePixelRatio)));
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon IconFactory::Icon(Strip strip, int index)
{
    // An empty slot yields a null icon rather than a blank one, which callers can test with
    // isNull.
    if (!HasPicture(strip, index))
        return {};
    const int side = InfoOf(strip).size;
    // QIcon takes ownership of the engine. The list announces the sizes for 1x and 2x, such as 16
    // and 32.
    return QIcon(new StripIconEngine(strip, index, {QSize(side, side), QSize(2 * side, 2 * side)}));
}

QImage IconFactory::StripImage(Strip strip, qreal devicePixelRatio)
{
    const StripInfo info = InfoOf(strip);
    // Rounded for one picture before multiplying, so each slot starts on a whole pixel: HomeSmall
    // at 1.25 has slots of 20 and a strip of 800 by 20.
    const int side = qRound(info.size * devicePixelRatio);
    QImage strip_(side * info.count, side, QImage::Format_ARGB32_Premultiplied);
    strip_.fill(Qt::transparent);
    QPainter p(&strip_);
    // Empty slots are drawn too, as transparent squares, so slot i starts at i * side whatever
    // comes before it.
    for (int i = 0; i < info.count; ++i)
        p.drawImage(i * side, 0, Render(strip, i, side));
    p.end();
    // Until now x positions were image pixels; with the ratio set earlier, the painter would have
    // scaled i * side as well.
    strip_.setDevicePixelRatio(devicePixelRatio);
    return strip_;
}

// Announces the desktop sizes instead of 1x and 2x of 26, so a desktop can pick one that is drawn
// for it.
QIcon IconFactory::ApplicationIcon() { return QIcon(new StripIconEngine(Strip::AppButton, 0, kApplicationIconSizes)); }

QList<QSize> IconFactory::ApplicationIconSizes() { return kApplicationIconSizes; }

QImage IconFactory::DesignDocumentImage(int pixels)
{
    // Not part of a strip, so it goes to Draw directly. Draw takes a pointer to a Painter, hence
    // the local one, which outlives the call.
    const Painter document = DesignDocument;
    // 26 logical pixels on 26 cells make u = 1, the same as Logo has in its own strip; a size of 0
    // or less gives a null image.
    return Draw(&document, 26, 26, pixels);
}
