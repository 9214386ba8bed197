#include "ControlRect.h"

#include "CardView.h"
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

int CControlRect::ViewZoom() const { return _pView ? _pView->ZoomFactor() : 1; }

Rect* CControlRect::Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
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
        const Brush oldBrush = pDC->SelectBrush({BS_SOLID, p.FillColor});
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

void CControlRect::RebuildZoomedFont(Dc& dc)
{
    const int zoom = ViewZoom();
    if (zoom != 1 && zoom != 2)
        return;
    LogFont scaled = _Properties.lf;
    const int height = _Properties.lf.lfHeight;
    const int points = height < 0 ? SaturatedNeg(height) : height;
    scaled.lfHeight = SaturatedNeg(SaturatedMul(MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72), zoom));
    _Properties.Font.DeleteObject();
    _Properties.Font.CreateFontIndirect(scaled);
}

void CControlRect::DrawRecordText(const Rect& inner, Dc& dc)
{
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const GdiFont oldFont = dc.SelectFont(_Properties.Font);
    dc.SetTextColor(_Properties.TextColor);
    dc.SetBkColor(_Properties.BackColor);
    Rect box = inner;
    dc.DrawText(_Properties.Text, &box, _Properties.TextFormat);
    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
}

Rect* CControlRect::DrawTextBox(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
    CControlRect::Draw(pInner, pDC, bSelected, bPrinting);
    RebuildZoomedFont(*pDC);
    DrawRecordText(*pInner, *pDC);
    return pInner;
}

void CControlRect::SetControlRect(const Rect& rect)
{
    m_rect = rect;
    if (_pView)
        _pView->RepaintAll();
}

void CControlRect::StoreCommonRecord(Archive& ar) const
{
    ar.WriteInt32(_nType);
    _Properties.Store(ar);
    ar.WriteRect(m_rect);
}

void CControlRect::LoadCommonRecord(Archive& ar)
{
    _Properties.Load(ar);
    m_rect = ar.ReadRect();
}

void CControlRect::Serialize(Archive& ar)
{
    if (ar.IsStoring())
        StoreCommonRecord(ar);
    else
        LoadCommonRecord(ar);
}
