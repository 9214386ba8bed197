#pragma once
// Computed fields (a date or time expression) and query fields (a named query value). Both draw
// their text with the font made from lf as pixels, so their text keeps its size at every zoom,
// in cells filled with the back colour.

#include "model/ControlRect.h"

// What both kinds draw.
class ExpressionControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
};

class ComputedControl : public ExpressionControl {
public:
    const char* ClassName() const override { return "ComputedControl"; }
};

class FieldControl : public ExpressionControl {
public:
    const char* ClassName() const override { return "FieldControl"; }
};
