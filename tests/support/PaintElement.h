#pragma once
// One element painted onto an image through the platform's device context, as the canvas (or,
// with printing, an export) paints it.

#include "model/ControlRect.h"
#include "model/PaintContext.h"
#include "platform/Dc.h"

#include <QImage>
#include <QPainter>

// Returns the inside the element's border leaves.
inline Rect PaintElement(QImage& image, const CControlRect& element, bool selected, bool printing, int zoom = 1)
{
    QPainter painter(&image);
    Dc dc(painter);
    Rect inner;
    PaintContext paint;
    paint.zoom = zoom;
    paint.printing = printing;
    element.Draw(&inner, &dc, selected, paint);
    return inner;
}
