#include "TextControl.h"

#include "platform/Dc.h"

#include <cstdlib>

void TextControl::RebuildFontFor(Dc& dc)
{
    const int zoom = ViewZoom();
    if (zoom != 1 && zoom != 2)
        return;
    LogFont scaled = _Properties.lf;
    scaled.lfHeight = -(MulDiv(std::abs(_Properties.lf.lfHeight), dc.GetDeviceCaps(LOGPIXELSY), 72) * zoom);
    _Properties.Font.DeleteObject();
    _Properties.Font.CreateFontIndirect(scaled);
}

void TextControl::DrawRecordText(const Rect& inner, Dc& dc)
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

Rect* TextControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
    CControlRect::Draw(pInner, pDC, bSelected, bPrinting);
    RebuildFontFor(*pDC);
    DrawRecordText(*pInner, *pDC);
    return pInner;
}
