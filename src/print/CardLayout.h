#pragma once
// Where the four cards of a page go. A card stands 90 mm wide and 140 mm high on the page, yet
// the 140 mm follow the horizontal density and the 90 mm the vertical one: on a device with
// equal densities that is the same, and on any other it keeps the cards this program has
// always printed. Cards are 5 device pixels apart, with no margin beyond the printer's own
// unprintable border.

#include "platform/Rect.h"

#include <vector>

struct PageMetrics {
    int horzRes = 0;     // printable width in device pixels
    int vertRes = 0;     // printable height in device pixels
    int horzSizeMm = 0;  // printable width in millimetres
    int vertSizeMm = 0;  // printable height in millimetres
};

constexpr int kCardsPerPage = 4;
constexpr int kCardGapPixels = 5;

// The card rectangles in printing order: left top, right top, left bottom, right bottom.
// Empty when the page reports no size, so that no caller divides by zero or prints into
// nothing.
std::vector<Rect> CardPositions(const PageMetrics& page);
