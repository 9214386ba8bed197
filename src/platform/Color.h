#pragma once
// Colour values as the card model stores them.
//
// COLORREF is the 0x00BBGGRR form used for every GDI colour of an element; ARGB is the
// 0xAARRGGBB form used by the text-art colours. Both convert to QColor only at drawing time.

#include <QColor>
#include <cstdint>

using COLORREF = std::uint32_t;
using ARGB = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

constexpr ARGB MakeArgb(int a, int r, int g, int b)
{
    return (ARGB(a & 0xFF) << 24) | (ARGB(r & 0xFF) << 16) | (ARGB(g & 0xFF) << 8) | ARGB(b & 0xFF);
}
constexpr int ArgbAlpha(ARGB c) { return int(c >> 24); }
constexpr int ArgbRed(ARGB c) { return int((c >> 16) & 0xFF); }
constexpr int ArgbGreen(ARGB c) { return int((c >> 8) & 0xFF); }
constexpr int ArgbBlue(ARGB c) { return int(c & 0xFF); }

// A fill or back colour that draws nothing, so what lies under the element shows through (the
// value GDI itself gives "no colour").
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

// The alpha byte of a COLORREF is ignored, as GDI ignores it.
inline QColor ColorFromRef(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

inline QColor ColorFromArgb(ARGB c) { return QColor(ArgbRed(c), ArgbGreen(c), ArgbBlue(c), ArgbAlpha(c)); }
inline ARGB ArgbFromColor(const QColor& c) { return MakeArgb(c.alpha(), c.red(), c.green(), c.blue()); }
