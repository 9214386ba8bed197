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
    // The expressions the computed page offers.
    static constexpr const char* kToday = "Today()";
    static constexpr const char* kNow = "Now()";

    const char* ClassName() const override { return "ComputedControl"; }

protected:
    // While designing, the expression itself; on a printed or exported card, what it stands for
    // at the print time: "Today()" the date as a QSO date ("15Dec2026"), "Now()" that date and
    // the UTC time ("15Dec2026 14:05"). Any other text is shown as it stands.
    QString ShownText(const PaintContext& paint) const override;
};

class FieldControl : public ExpressionControl {
public:
    const char* ClassName() const override { return "FieldControl"; }
};
