#include "ComputedControl.h"

#include "platform/Dc.h"

Rect* ExpressionControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    GdiFont font;
    font.CreateFontIndirect(_Properties.lf);
    const GdiFont oldFont = pDC->SelectFont(font);
    // The background mode stays as the device context has it: opaque, so the text's cells are
    // filled with the back colour.
    pDC->SetTextColor(_Properties.TextColor);
    pDC->SetBkColor(_Properties.BackColor);
    Rect box = *pInner;
    pDC->DrawText(ShownText(paint), &box, _Properties.TextFormat);
    pDC->SelectFont(oldFont);
    return pInner;
}
