/*
 * Holds what the element kinds share: placing and zooming the rectangle, drawing the border,
 * sizing the font, drawing text and storing the record. Draw paints the border and hands back the
 * inner rectangle; DrawTextBox then puts the text from ShownText into it. The rectangle is kept in
 * zoomed pixels while the font height stays unzoomed, so fonts are scaled at each use.
 */
#include "ControlRect.h"

#include "TextFit.h"
#include "platform/Archive.h"
#include "platform/Dc.h"

namespace {
constexpr unsigned kTrackerStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;  // 17
constexpr int kHandleSize = 5;
constexpr COLORREF kDesignOutline = 0xC0C0C0;
}  // namespace

CControlRect::CControlRect()
{
    m_nStyle = kTrackerStyle;
    m_nHandleSize = kHandleSize;
}

CControlRect::~CControlRect() = default;

// Divides before multiplying, so the remainder is lost: 101 going from zoom 2 to 3 becomes 50 * 3
// = 150, and going back gives 100.
Rect ScaledRect(const Rect& r, int fromZoom, int toZoom)
{
    // Choosing the zoom the canvas already has changes nothing, odd coordinates included.
    if (fromZoom == toZoom)
        return r;
    // A zoom of 0 would divide by zero, so it counts as 1.
    const int from = fromZoom != 0 ? fromZoom : 1;
    // Coordinates from a damaged file may be near the integer limits; they saturate there.
    auto scale = [from, toZoom](std::int32_t v) { return Saturate(std::int64_t(v) / from * toZoom); };
    return {scale(r.left), scale(r.top), scale(r.right), scale(r.bottom)};
}

void CControlRect::ScaleToZoom(int zoom)
{
    m_rect = ScaledRect(m_rect, _nZoom, zoom);
    // Must change together with m_rect, since the next scaling divides by it.
    _nZoom = zoom;
}

Rect CControlRect::InnerRect() const
{
    Rect inner = m_rect;
    // One border line plus a pixel of space. At line size 1 this is 2, which a single border takes
    // once and a double border twice through the fallthrough, making 4.
    const int shrink = SaturatedAdd(_Properties.LineSize, 1);
    switch (_Properties.BorderType) {
    case BorderDoubleLine: inner.Deflate(shrink); [[fallthrough]];
    case BorderSingleLine:
    case BorderRoundRect: inner.Deflate(shrink); break;
    case BorderSunken:
    case BorderRaised:
        // The button face's two edges, where the face is drawn at all (see Dc::DrawFrameControl).
        if (inner.Width() >= 4 && inner.Height() >= 4)
            inner.Deflate(2);
        inner.Deflate(shrink);
        break;
    // Without a border the content gets the whole rectangle.
    default: break;
    }
    return inner;
}

Rect* CControlRect::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    const bool bPrinting = paint.printing;
    // Selection marks belong to the screen and are left out of a print even if the element is
    // selected.
    if (bSelected && !bPrinting)
        CRectTracker::Draw(*pDC);

    *pInner = InnerRect();
    const ControlProperties& p = _Properties;
    switch (p.BorderType) {
    case BorderSingleLine:
    case BorderDoubleLine:
    case BorderRoundRect: {
        const Pen oldPen = pDC->SelectPen({PS_SOLID, p.LineSize, p.LineColor});
        // Rectangle and RoundRect fill as well as outline, so an element without a fill colour
        // needs the null brush to let what lies beneath show through.
        const Brush oldBrush =
            pDC->SelectBrush(p.FillColor == kNoColour ? Brush::Null() : Brush{BS_SOLID, p.FillColor});
        if (p.BorderType == BorderRoundRect) {
            pDC->RoundRect(m_rect, 10, 10);
        } else {
            pDC->Rectangle(m_rect);
            if (p.BorderType == BorderDoubleLine) {
                Rect second = m_rect;
                // The same step as in InnerRect, so the content stays inside this second line.
                second.Deflate(SaturatedAdd(p.LineSize, 1));
                pDC->Rectangle(second);
            }
        }
        pDC->SelectBrush(oldBrush);
        pDC->SelectPen(oldPen);
        break;
    }
    case BorderSunken:
    case BorderRaised: {
        const unsigned pushed = p.BorderType == BorderSunken ? unsigned(DFCS_PUSHED) : 0u;
        // DrawFrameControl takes a pointer to a rectangle, so it gets a copy and m_rect stays as
        // it is.
        Rect face = m_rect;
        pDC->DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH | pushed);
        break;
    }
    default:
        // No border (or a kind this program does not know): outline the element while designing.
        if (!bPrinting) {
            const Pen oldPen = pDC->SelectPen({PS_DOT, 1, kDesignOutline});
            const Brush oldBrush = pDC->SelectBrush(Brush::Null());
            // Keeps the gaps of the dotted pen from being filled with the background colour.
            const int oldMode = pDC->SetBkMode(TRANSPARENT);
            pDC->Rectangle(m_rect);
            pDC->SetBkMode(oldMode);
            pDC->SelectBrush(oldBrush);
            pDC->SelectPen(oldPen);
        }
        break;
    }
    return pInner;
}

// The size of lfHeight is read as points, whatever its sign, and the result is negative, which GDI
// takes as character height. Rounding comes before the zoom, so zoom 2 is exactly double: -13 at
// 96 pixels per inch gives 17, then -34. A zoom outside 1 to kMaxZoom leaves the stored height.
LogFont CControlRect::ZoomedLogFont(int logPixelsY, int zoom) const
{
    LogFont font = _Properties.lf;
    if (zoom >= 1 && zoom <= kMaxZoom) {
        const int height = _Properties.lf.lfHeight;
        const int points = height < 0 ? SaturatedNeg(height) : height;
        font.lfHeight = SaturatedNeg(SaturatedMul(MulDiv(points, logPixelsY, 72), zoom));
    }
    return font;
}

LogFont CControlRect::ZoomedLogFont(const Dc& dc, const PaintContext& paint) const
{
    return ZoomedLogFont(dc.GetDeviceCaps(LOGPIXELSY), paint.zoom);
}

GdiFont CControlRect::ZoomedFont(const Dc& dc, const PaintContext& paint) const
{
    GdiFont made;
    made.CreateFontIndirect(ZoomedLogFont(dc, paint));
    return made;
}

QString CControlRect::ShownText(const PaintContext& /*paint*/) const { return _Properties.Text; }

LogFont CControlRect::FittedFont(const LogFont& font, const QString& text, const Rect& box, unsigned format,
                                 const PaintContext& paint) const
{
    // Only contact data is shrunk; while no contact is bound, the text keeps its full size.
    if (!_Properties.textSettings.shrinkToFit || !paint.bindContact)
        return font;
    return ShrinkToFit(font, text, box, format, paint.zoom).font;
}

// Measures against InnerRect, the box Draw hands to the text. With shrinking on, the answer is
// whether the text fits after shrinking.
bool CControlRect::FitsInside(const QString& text, const LogFont& font, unsigned format, int zoom) const
{
    const Rect box = InnerRect();
    return _Properties.textSettings.shrinkToFit ? ShrinkToFit(font, text, box, format, zoom).fits
                                                : TextFits(font, text, box, format);
}

void CControlRect::DrawRecordText(const Rect& inner, Dc& dc, const LogFont& font, const PaintContext& paint) const
{
    const QString text = ShownText(paint);
    GdiFont made;
    made.CreateFontIndirect(FittedFont(font, text, inner, _Properties.TextFormat, paint));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const GdiFont oldFont = dc.SelectFont(made);
    dc.SetTextColor(_Properties.TextColor);
    dc.SetBkColor(_Properties.BackColor);
    Rect box = inner;
    dc.DrawText(text, &box, _Properties.TextFormat);
    // The old font goes back before made is destroyed at the end of the function.
    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
}

Rect* CControlRect::DrawTextBox(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    // The qualified name is needed: a virtual call would reach the derived Draw, which may itself
    // call DrawTextBox, as the QSO fields do, and never end.
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    DrawRecordText(*pInner, *pDC, ZoomedLogFont(*pDC, paint), paint);
    return pInner;
}

void CControlRect::Store(Archive& ar) const
{
    ar.WriteInt32(_nType);
    _Properties.Store(ar);
    ar.WriteRect(m_rect);
}

void CControlRect::Load(Archive& ar)
{
    // Store writes the type code first, but it is not read here: the caller must already have
    // taken it from the archive.
    _Properties.Load(ar);
    m_rect = ar.ReadRect();
}
