#pragma once
// The ribbon's pictures, drawn in code. Each strip keeps the layout of the bitmap it stands
// for (image size, number of images, index order), so a button given "small image 27" shows
// the Zoom In magnifier exactly as the ribbon tables say. Pictures are drawn on demand at the
// pixel size asked for, so they stay sharp at 100 % and 200 % scale.

#include "RibbonTables.h"

#include <QIcon>
#include <QList>
#include <QImage>
#include <QPixmap>
#include <QSize>

class IconFactory {
public:
    static QSize ImageSize(Strip strip);
    static int ImageCount(Strip strip);
    // True when the strip has a picture at this index; the other slots are transparent.
    static bool HasPicture(Strip strip, int index);

    // One picture at the given device pixel ratio (logical size ImageSize(strip)).
    static QImage Image(Strip strip, int index, qreal devicePixelRatio = 1.0);
    static QPixmap Pixmap(Strip strip, int index, qreal devicePixelRatio = 1.0);
    // An icon that draws the picture afresh for every size and scale it is asked for; a null
    // icon for an empty slot or an index of -1.
    static QIcon Icon(Strip strip, int index);
    // The whole strip, pictures side by side, as the bitmap lays them out.
    static QImage StripImage(Strip strip, qreal devicePixelRatio = 1.0);

    // The application's own icon: the program's logo at every size, drawn afresh for each;
    // it offers the sizes desktops ask for.
    static QIcon ApplicationIcon();
    static QList<QSize> ApplicationIconSizes();
    // The icon of a design file, the logo on a sheet of paper, at the given pixel size.
    static QImage DesignDocumentImage(int pixels);
};
