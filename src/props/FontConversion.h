#pragma once
// LogFont and QFont: the record's font description turned into the font a Qt dialog shows, and
// a font chosen there written back with the meaning GDI gives the record's fields.

#include "platform/LogFont.h"

#include <QFont>

// The font with GDI's meaning of the fields: a negative height is the character height in
// pixels, a positive one the cell height, 0 the default size.
QFont FontFromLogFont(const LogFont& lf);

// Writes face, weight, italic, underline and strike-out of `font` into `lf` and its size as a
// negative (character) height in pixels, a point size being turned into pixels at
// `logPixelsY`. Width, escapement and orientation become 0, as for any font picked by name and
// size; the character set, precisions, quality and pitch stay as they were.
void AssignFont(LogFont& lf, const QFont& font, int logPixelsY);
