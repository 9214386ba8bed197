#pragma once
// The text-art colours are kept as ARGB, the form the glyph paths are filled with, while the
// colour buttons work with COLORREF values. Going through a button drops the alpha: every
// colour stored back is opaque.

#include "platform/Color.h"

constexpr COLORREF ColorRefFromArgb(ARGB argb) { return RGB(ArgbRed(argb), ArgbGreen(argb), ArgbBlue(argb)); }

constexpr ARGB OpaqueArgbFromColorRef(COLORREF color)
{
    return MakeArgb(0xFF, GetRValue(color), GetGValue(color), GetBValue(color));
}
