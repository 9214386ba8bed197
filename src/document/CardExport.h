#pragma once
// The card as a picture file: the part of the card its elements cover, drawn as printed (no
// selection marks, no design-time outlines) on white paper, written as BMP, JPEG or PNG.

#include "RenderCard.h"
#include "platform/Result.h"

#include <QImage>
#include <QString>

class Design;

// The smallest rectangle holding every element of the side drawn (all, or the selected ones), with
// its top-left corner at the picture's origin; a null image when there is none.
QImage CardPicture(const Design& design, Side side, RenderOptions::Elements elements = RenderOptions::Elements::All);

// The picture format a file name asks for ("bmp", "jpg", "png"; ".jpeg" is JPEG too), whatever
// the letter case; empty for any other name.
QByteArray PictureFormatOf(const QString& path);

// Writes CardPicture of the front as the format of the path's extension, whole or not at all.
// Fails as content for a name of no picture format or a card with nothing on it, else with the
// system's reason.
Result<> ExportCardPicture(const Design& design, const QString& path);
// What the user is told when ExportCardPicture failed.
QString CardPictureFailure(const QString& path, const IoError& error);
