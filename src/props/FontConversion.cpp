/*
 * Translates between the two font descriptions: GdiFont interprets a LogFont, while AssignFont
 * fills the fields directly.
 */
#include "FontConversion.h"

#include "platform/GdiFont.h"

#include <cmath>

QFont FontFromLogFont(const LogFont& lf)
{
    GdiFont gdi;
    gdi.CreateFontIndirect(lf);
    return gdi.ToQFont();
}

void AssignFont(LogFont& lf, const QFont& font, int logPixelsY)
{
    // A font sized in points reports -1 here; 12 points at 96 dots per inch become 16 pixels,
    // stored as -16.
    int pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = int(std::lround(font.pointSizeF() * logPixelsY / 72.0));
    lf.lfHeight = -pixels;
    lf.lfWidth = 0;
    lf.lfEscapement = 0;
    lf.lfOrientation = 0;
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfFaceName = font.family().left(LogFont::kFaceNameCapacity - 1);
}
