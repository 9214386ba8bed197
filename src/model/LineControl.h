#pragma once
// A straight line along the element's diagonal, from the top-left to the bottom-right corner,
// drawn with the device context's default pen (one pixel, solid, black).

#include "ControlRect.h"

class LineControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    const char* ClassName() const override { return "LineControl"; }
};
