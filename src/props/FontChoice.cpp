#include "FontChoice.h"

#include "FontConversion.h"
#include "PropDialogs.h"

#include "model/ControlProperties.h"
#include "platform/Saturate.h"

namespace {
// The sign of a stored height is ignored; a damaged record's INT_MIN must not overflow.
int Magnitude(int height) { return height < 0 ? SaturatedNeg(height) : height; }
}  // namespace

void ChooseFontInPoints(LogFont& lf, PropDialogs& dialogs, QWidget* page)
{
    const int resolution = dialogs.LogPixelsY(page);
    lf.lfHeight = MulDiv(Magnitude(lf.lfHeight), resolution, 72);

    // The elements draw the point size as a character height, so the dialog starts at that
    // size rather than at a cell height of as many pixels.
    LogFont shown = lf;
    shown.lfHeight = -lf.lfHeight;
    if (const auto chosen = dialogs.ChooseFont(FontFromLogFont(shown), page))
        AssignFont(lf, *chosen, resolution);

    lf.lfHeight = MulDiv(Magnitude(lf.lfHeight), 72, resolution);
}

void ChooseFontInPixels(LogFont& lf, PropDialogs& dialogs, QWidget* page)
{
    if (const auto chosen = dialogs.ChooseFont(FontFromLogFont(lf), page))
        AssignFont(lf, *chosen, dialogs.LogPixelsY(page));
}
