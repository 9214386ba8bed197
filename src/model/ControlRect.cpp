#include "ControlRect.h"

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

Rect ScaledRect(const Rect& r, int fromZoom, int toZoom)
{
    // Choosing the zoom the canvas already has changes nothing, odd coordinates included.
    if (fromZoom == toZoom)
        return r;
    const int from = fromZoom != 0 ? fromZoom : 1;
    // Coordinates from a damaged file may be near the integer limits; they saturate there.
    auto scale = [from, toZoom](std::int32_t v) { return Saturate(std::int64_t(v) / from * toZoom); };
    return {scale(r.left), scale(r.top), scale(r.right), scale(r.bottom)};
}

void CControlRect::ScaleToZoom(int zoom)
{
    m_rect = ScaledRect(m_rect, _nZoom, zoom);
    _nZoom = zoom;
}

Rect* CControlRect::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    const bool bPrinting = paint.printing;
    if (bSelected && !bPrinting)
        CRectTracker::Draw(*pDC);

    *pInner = m_rect;
    const ControlProperties& p = _Properties;
    const int shrink = SaturatedAdd(p.LineSize, 1);
    switch (p.BorderType) {
    case BorderSingleLine:
    case BorderDoubleLine:
    case BorderRoundRect: {
        const Pen oldPen = pDC->SelectPen({PS_SOLID, p.LineSize, p.LineColor});
        const Brush oldBrush =
            pDC->SelectBrush(p.FillColor == kNoColour ? Brush::Null() : Brush{BS_SOLID, p.FillColor});
        if (p.BorderType == BorderRoundRect) {
            pDC->RoundRect(*pInner, 10, 10);
        } else {
            pDC->Rectangle(*pInner);
            if (p.BorderType == BorderDoubleLine) {
                pInner->Deflate(shrink);
                pDC->Rectangle(*pInner);
            }
        }
        pDC->SelectBrush(oldBrush);
        pDC->SelectPen(oldPen);
        pInner->Deflate(shrink);
        break;
    }
    case BorderSunken:
    case BorderRaised: {
        const unsigned pushed = p.BorderType == BorderSunken ? unsigned(DFCS_PUSHED) : 0u;
        pDC->DrawFrameControl(pInner, DFC_BUTTON, DFCS_BUTTONPUSH | pushed | DFCS_ADJUSTRECT);
        pInner->Deflate(shrink);
        break;
    }
    default:
        // No border (or a kind this program does not know): outline the element while designing.
        if (!bPrinting) {
            const Pen oldPen = pDC->SelectPen({PS_DOT, 1, kDesignOutline});
            const Brush oldBrush = pDC->SelectBrush(Brush::Null());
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

LogFont CControlRect::ZoomedLogFont(const Dc& dc, const PaintContext& paint) const
{
    LogFont font = _Properties.lf;
    if (paint.zoom >= 1 && paint.zoom <= kMaxZoom) {
        const int height = _Properties.lf.lfHeight;
        const int points = height < 0 ? SaturatedNeg(height) : height;
        font.lfHeight = SaturatedNeg(SaturatedMul(MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72), paint.zoom));
    }
    return font;
}

GdiFont CControlRect::ZoomedFont(const Dc& dc, const PaintContext& paint) const
{
    GdiFont made;
    made.CreateFontIndirect(ZoomedLogFont(dc, paint));
    return made;
}

QString CControlRect::ShownText(const PaintContext& /*paint*/) const { return _Properties.Text; }

void CControlRect::DrawRecordText(const Rect& inner, Dc& dc, const GdiFont& font, const PaintContext& paint) const
{
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const GdiFont oldFont = dc.SelectFont(font);
    dc.SetTextColor(_Properties.TextColor);
    dc.SetBkColor(_Properties.BackColor);
    Rect box = inner;
    dc.DrawText(ShownText(paint), &box, _Properties.TextFormat);
    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
}

Rect* CControlRect::DrawTextBox(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    DrawRecordText(*pInner, *pDC, ZoomedFont(*pDC, paint), paint);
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
    _Properties.Load(ar);
    m_rect = ar.ReadRect();
}
