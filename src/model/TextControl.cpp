/*
 * Hands drawing and the fit check to shared helpers, measuring fit with the card's own pixel
 * density scaled by zoom.
 */
#include "TextControl.h"

#include "platform/Dc.h"

Rect* TextControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    return DrawTextBox(pInner, pDC, bSelected, paint);
}

bool TextControl::FitsOnCard(const QString& text, const PaintContext& paint) const
{
    return FitsInside(text, ZoomedLogFont(Dc::kCardPixelsPerInch, paint.zoom), _Properties.TextFormat, paint.zoom);
}
