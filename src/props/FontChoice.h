#pragma once
// The two forms of the pages' Font button. Both write the record's font at once, before the
// sheet is confirmed, so a font picked here stays even when the sheet is cancelled.

#include "platform/LogFont.h"

class PropDialogs;
class QWidget;

// Point form, for the kinds whose height is a point size: the size is turned into pixels at
// the screen's resolution for the dialog and back into a positive point size afterwards,
// whether the dialog was confirmed or not.
void ChooseFontInPoints(LogFont& lf, PropDialogs& dialogs, QWidget* page);

// Plain form, for the kinds that draw the height as pixels: after OK `lf` holds the chosen font
// with its character height in pixels (negative); after Cancel it is unchanged.
void ChooseFontInPixels(LogFont& lf, PropDialogs& dialogs, QWidget* page);
