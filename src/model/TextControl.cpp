/*
 * Hands all drawing to DrawTextBox and returns its result unchanged.
 */
#include "TextControl.h"

Rect* TextControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    return DrawTextBox(pInner, pDC, bSelected, paint);
}
