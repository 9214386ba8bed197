#pragma once
// A text box: the record's text drawn with its font, colour and alignment inside the border.

#include "ControlRect.h"

class TextControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting) override;
    const char* ClassName() const override { return "TextControl"; }

protected:
    // Rebuilds Font from lf for the target: |lfHeight| is a size in points, scaled by the
    // target's pixels per inch and the canvas's zoom. Other zoom values keep the font as it is.
    void RebuildFontFor(Dc& dc);
    // Draws Text with the record's font, colours and format into the given rectangle.
    void DrawRecordText(const Rect& inner, Dc& dc);
};
