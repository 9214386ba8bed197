#pragma once
// Rectangles as the card model stores them: right and bottom are exclusive, as in the design
// file. QRect's right() is inclusive, so conversions happen only here.

#include "Saturate.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <utility>

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Saturated, so that a rectangle spanning the whole integer range still has a width.
    constexpr int Width() const { return Saturate(std::int64_t(right) - left); }
    constexpr int Height() const { return Saturate(std::int64_t(bottom) - top); }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr void Deflate(int d)
    {
        left = SaturatedAdd(left, d);
        top = SaturatedAdd(top, d);
        right = SaturatedAdd(right, -std::int64_t(d));
        bottom = SaturatedAdd(bottom, -std::int64_t(d));
    }
    constexpr void Inflate(int d) { Deflate(SaturatedNeg(d)); }
    constexpr void Normalize()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // The smallest rectangle holding both (both taken as they are, not normalised).
    constexpr Rect United(const Rect& o) const
    {
        return {left < o.left ? left : o.left, top < o.top ? top : o.top, right > o.right ? right : o.right,
                bottom > o.bottom ? bottom : o.bottom};
    }

    // Qt keeps a QRect's width and height as int and lays text out in floating point, and its
    // painting works in a fixed-point range much narrower than int32. A rectangle from a damaged
    // design may span the whole int32 range, so on its way to Qt each edge is held inside
    // +-kQtLimit pixels, far beyond anything a card, a page or a screen shows. Rectangles inside
    // that range convert exactly.
    static constexpr int kQtLimit = 1 << 24;
    constexpr Rect ClampedForQt() const
    {
        auto clamp = [](std::int32_t v) { return v < -kQtLimit ? -kQtLimit : v > kQtLimit ? kQtLimit : v; };
        return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
    }
    QRect ToQRect() const
    {
        const Rect r = ClampedForQt();
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    }
    // Read from the inclusive corners: QRect::width() overflows for rectangles that Qt itself
    // can hold.
    static Rect FromQRect(const QRect& r)
    {
        return {r.left(), r.top(), SaturatedAdd(r.right(), 1), SaturatedAdd(r.bottom(), 1)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
