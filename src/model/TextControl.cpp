#include "TextControl.h"

Rect* TextControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
    return DrawTextBox(pInner, pDC, bSelected, bPrinting);
}
