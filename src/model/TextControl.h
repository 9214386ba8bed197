#pragma once
// A text box: the record's text drawn with its font, colour and alignment inside the border.

#include "ControlRect.h"

class TextControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    const char* ClassName() const override { return "TextControl"; }
};
