#pragma once
// Whether a text fits its element, and "Shrink to fit": the font made smaller until the text a
// card shows fits, so that "Christchurch" prints whole in a field laid out for "Munich".
//
// A single-line text fits when it is no wider than its rectangle; a word-broken one when its
// lines are no taller than the rectangle (and no word is wider). Shrinking goes down to half the
// font's size and never below 5 points as printed; what does not fit even then is cut as any
// text is, and the check before printing counts it. Everything is measured in card pixels, on no
// device, so the canvas, every printer, picture export and the check all choose the same size.

#include "platform/LogFont.h"
#include "platform/Rect.h"

#include <QString>

struct FittedText {
    LogFont font;  // what the text is drawn with
    bool fits = true;
};

// The smallest character height in pixels a font of `pixels` shrinks to at the canvas zoom.
int ShrinkFloorPixels(int pixels, int zoom);

// Whether the text fits the rectangle drawn with the font (DrawText's format).
bool TextFits(const LogFont& font, const QString& text, const Rect& box, unsigned format);

// The largest font from the given one down to its floor at which the text fits; at the floor
// when none does.
FittedText ShrinkToFit(const LogFont& font, const QString& text, const Rect& box, unsigned format, int zoom);
