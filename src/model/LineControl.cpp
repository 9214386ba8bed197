/*
 * Runs the base class's drawing first, then strokes the diagonal of m_rect and puts the previous
 * pen back.
 */
#include "LineControl.h"

#include "platform/Dc.h"

Rect* LineControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const Pen oldPen = pDC->SelectPen(Pen{});
    pDC->MoveTo(m_rect.left, m_rect.top);
    pDC->LineTo(m_rect.right, m_rect.bottom);
    pDC->SelectPen(oldPen);
    return pInner;
}
