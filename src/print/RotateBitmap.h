#pragma once
// Turning a card bitmap by any angle. Every source pixel is spread over the result pixels its
// turned square overlaps, weighted by the overlapped area, and what no source pixel covers is
// white; the result is just large enough to hold the turned picture. The cosine is exact at
// multiples of 30 degrees, so right angles turn pixel for pixel with no rounding noise: at 90
// degrees source column x, row y lands in column y, row width - 1 - x (counter-clockwise as
// seen on screen).

#include <QImage>
#include <QPointF>

#include <array>

// The turned picture in Format_RGB32; colours are read without their alpha. A null image for
// a null source or an angle that is not a number.
QImage RotateBitmap(const QImage& source, double angle);

// The area-weighted algorithm at every angle, without the pixel-for-pixel shortcut RotateBitmap
// takes at right angles. Both give the same pixels; this form is public so that can be checked.
QImage RotateBitmapWeighted(const QImage& source, double angle);

// cos(x degrees), exact at multiples of 30 degrees.
double CosDeg(double x);

// The area of the unit pixel square [0, 1] x [0, 1] covered by a turned unit square, given by
// its four corners and its centre relative to that pixel. c is the cosine of the turn and s
// the cosine of the turn plus 90 degrees (minus its sine).
double OverlapArea(const std::array<QPointF, 4>& corners, QPointF centre, double c, double s);
