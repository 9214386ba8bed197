#include "Dc.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>

namespace {
// The system colours of a button face.
constexpr COLORREF kBtnFace = 0xF0F0F0;
// These are COLORREFs, blue byte highest, but a grey has three equal bytes and reads the same
// either way round.
constexpr COLORREF k3dHighlight = 0xFFFFFF;
constexpr COLORREF k3dLight = 0xE3E3E3;
constexpr COLORREF k3dShadow = 0xA0A0A0;
constexpr COLORREF k3dDarkShadow = 0x696969;

// Qt refuses wider pens (it warns and keeps the old width); a pen this wide covers any card.
constexpr int kMaxPenWidth = (1 << 15) - 1;

// GDI's cosmetic pen patterns, in pixels.
const QList<qreal> kDashPattern = {18, 6};
const QList<qreal> kDotPattern = {3, 3};

// The outline of a GDI rectangle runs through the centres of its outermost pixels.
QRect OutlineRect(const Rect& rect)
{
    // With a one-pixel pen Qt's outline covers one pixel more than the QRect's width. For left 0
    // and right 10 the QRect runs from 0 to 8, nine wide, and the drawn outline covers pixels 0 to
    // 9, which is what the exclusive right edge means.
    const Rect r = rect.ClampedForQt();
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 2, r.bottom - 2));
}

QString ToQtLineBreaks(const QString& text)
{
    QString copy = text;
    copy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    copy.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return copy;
}

// DrawText's format as Qt's text flags.
int QtTextFlags(unsigned format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        // Vertical placement applies to single lines only, as in GDI.
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    return flags;
}
}  // namespace

QSizeF Dc::TextExtent(const GdiFont& font, const QString& text, const Rect& rect, unsigned format)
{
    const QFontMetricsF metrics(font.ToQFont());
    // One line of text that no mnemonic or tab changes is as wide as its glyphs' advances, which
    // are quick to add up; everything else is laid out as drawing lays it out.
    const bool plain = ((format & DT_NOPREFIX) != 0 || !text.contains(u'&')) && !text.contains(u'\t');
    if ((format & DT_SINGLELINE) && plain)
        return {metrics.horizontalAdvance(text), metrics.height()};
    const QString shown = (format & DT_SINGLELINE) ? text : ToQtLineBreaks(text);
    return metrics.boundingRect(QRectF(rect.ToQRect()), QtTextFlags(format), shown).size();
}

Dc::Dc(QPainter& painter, int logPixelsPerInch) : m_painter(painter), m_logPixels(logPixelsPerInch)
{
    // Paired with the restore in the destructor, so the painter must outlive this object, and any
    // save made on it in between needs its own restore.
    m_painter.save();
}

Dc::~Dc() { m_painter.restore(); }

Pen Dc::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }

Brush Dc::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }

GdiFont Dc::SelectFont(const GdiFont& font) { return std::exchange(m_font, font); }

int Dc::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }

COLORREF Dc::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color); }

COLORREF Dc::SetTextColor(COLORREF color) { return std::exchange(m_textColor, color); }

QPen Dc::QtPen() const
{
    if (m_pen.style == PS_NULL)
        return Qt::NoPen;
    QPen pen(ColorFromRef(m_pen.color));
    // Raises the width 0, which means one pixel, to 1; Qt takes dash lengths in units of the pen
    // width, so at width 1 the patterns count single pixels.
    pen.setWidth(std::clamp(m_pen.width, 1, kMaxPenWidth));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    // Like GDI, only one-pixel pens keep their dots and dashes.
    if (m_pen.width <= 1 && (m_pen.style == PS_DOT || m_pen.style == PS_DASH)) {
        // A square cap would lengthen each dash by half a pixel at both ends and eat into the gaps
        // of the pattern.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(m_pen.style == PS_DOT ? kDotPattern : kDashPattern);
    }
    return pen;
}

QBrush Dc::QtBrush() const
{
    if (m_brush.style == BS_NULL)
        return Qt::NoBrush;
    return QBrush(ColorFromRef(m_brush.color));
}

// Run by each outlined shape and by LineTo before drawing. The background colour matters in opaque
// mode, where Qt fills the gaps of a dotted or dashed pen with it.
void Dc::ApplyShapeState()
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QtPen());
    m_painter.setBrush(QtBrush());
    m_painter.setBackgroundMode(m_bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(ColorFromRef(m_bkColor));
}

bool Dc::Rectangle(const Rect& rect)
{
    if (rect.IsEmpty())
        return false;
    ApplyShapeState();
    m_painter.drawRect(OutlineRect(rect));
    return true;
}

bool Dc::RoundRect(const Rect& rect, int ellipseWidth, int ellipseHeight)
{
    if (rect.IsEmpty())
        return false;
    ApplyShapeState();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.drawRoundedRect(QRectF(OutlineRect(rect)).translated(0.5, 0.5), ellipseWidth / 2.0, ellipseHeight / 2.0);
    return true;
}

void Dc::FillSolidRect(const Rect& rect, COLORREF color)
{
    if (!rect.IsEmpty())
        m_painter.fillRect(rect.ToQRect(), ColorFromRef(color));
}

bool Dc::DrawFrameControl(Rect* rect, unsigned type, unsigned state)
{
    // Two one-pixel edges on opposite sides need four pixels each way; smaller rectangles, and
    // controls other than push buttons, are refused with nothing drawn and *rect unchanged.
    if (type != DFC_BUTTON || !(state & DFCS_BUTTONPUSH) || rect->Width() < 4 || rect->Height() < 4)
        return false;
    const bool pushed = state & DFCS_PUSHED;
    // Two one-pixel edges: light from the top left and dark to the bottom right when raised,
    // the other way round when pushed in.
    const COLORREF outerTopLeft = pushed ? k3dShadow : k3dLight;
    const COLORREF outerBottomRight = pushed ? k3dHighlight : k3dDarkShadow;
    const COLORREF innerTopLeft = pushed ? k3dDarkShadow : k3dHighlight;
    const COLORREF innerBottomRight = pushed ? k3dLight : k3dShadow;

    m_painter.setRenderHint(QPainter::Antialiasing, false);
    Rect r = *rect;
    FillSolidRect(r, kBtnFace);
    // The bottom and right strips are painted last, so they own the top-right and bottom-left
    // corner pixels they share with the other two.
    auto edge = [this](const Rect& e, COLORREF topLeft, COLORREF bottomRight) {
        FillSolidRect({e.left, e.top, e.right, e.top + 1}, topLeft);
        FillSolidRect({e.left, e.top, e.left + 1, e.bottom}, topLeft);
        FillSolidRect({e.left, e.bottom - 1, e.right, e.bottom}, bottomRight);
        FillSolidRect({e.right - 1, e.top, e.right, e.bottom}, bottomRight);
    };
    edge(r, outerTopLeft, outerBottomRight);
    r.Deflate(1);
    edge(r, innerTopLeft, innerBottomRight);
    // Past both edges now: a 20 by 10 button leaves an inside of 16 by 6.
    r.Deflate(1);
    if (state & DFCS_ADJUSTRECT)
        *rect = r;
    return true;
}

void Dc::MoveTo(int x, int y) { m_current = QPoint(x, y); }

// Starts at the point kept by MoveTo or the previous LineTo and then moves it to the end, so
// successive calls draw a connected path. Before either call the point is (0, 0).
bool Dc::LineTo(int x, int y)
{
    ApplyShapeState();
    m_painter.drawLine(m_current, QPoint(x, y));
    m_current = QPoint(x, y);
    return true;
}

int Dc::DrawText(const QString& text, Rect* rect, unsigned format)
{
    if (!rect)
        return 0;
    const int flags = QtTextFlags(format);
    const QString shown = (format & DT_SINGLELINE) ? text : ToQtLineBreaks(text);
    m_painter.setFont(m_font.ToQFont());
    const QRect box = rect->ToQRect();
    const QRect used = m_painter.boundingRect(box, flags, shown);

    if (format & DT_CALCRECT) {
        rect->right = SaturatedAdd(rect->left, used.width());
        rect->bottom = SaturatedAdd(rect->top, used.height());
        return used.height();
    }

    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    // QPainter would fill behind each glyph run in opaque mode; GDI fills the text's box once.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    if (m_bkMode == OPAQUE)
        m_painter.fillRect((format & DT_NOCLIP) ? used : used.intersected(box), ColorFromRef(m_bkColor));
    m_painter.setPen(ColorFromRef(m_textColor));
    m_painter.drawText(box, flags, shown);
    return used.height();
}

int Dc::GetDeviceCaps(int index) const
{
    // The resolution comes from the constructor and not from the device; the other sizes are the
    // device's own, or 0 when the painter has none.
    const QPaintDevice* device = m_painter.device();
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return m_logPixels;
    case HORZRES: return device ? device->width() : 0;
    case VERTRES: return device ? device->height() : 0;
    case HORZSIZE: return device ? device->widthMM() : 0;
    case VERTSIZE: return device ? device->heightMM() : 0;
    default: return 0;
    }
}
