#pragma once
// Where a drawing left ink: the pixels darker than mid grey.

#include <QImage>
#include <QRect>
#include <algorithm>

// The bounding box of the inked pixels inside area (image pixels); empty when there are none.
inline QRect InkBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline QRect InkBox(const QImage& image) { return InkBox(image, image.rect()); }
