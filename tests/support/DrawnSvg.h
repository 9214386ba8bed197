#pragma once
// An SVG file drawn by Qt's renderer onto a clear square of `pixels`, as a picture to compare
// what the program shows or installs with.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

inline QImage DrawnSvg(const QString& path, int pixels)
{
    QSvgRenderer svg(path);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}
