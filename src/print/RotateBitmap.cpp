#include "RotateBitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Pi to the digits this rotation has always used: a longer value would move the pixels of
// every odd-angle turn by rounding noise.
constexpr double kPi = 3.14159265358979;

// Signs of the corners (0, 0), (1, 0), (1, 1), (0, 1) of a pixel relative to its centre.
constexpr double kSignX[4] = {-1, 1, 1, -1};
constexpr double kSignY[4] = {-1, -1, 1, 1};

// Points inside the rotation: plain pairs, so that the scratch lists of the overlap, built
// millions of times per picture, cost nothing to set up.
struct Vec {
    double x;
    double y;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }

constexpr Vec kUnitSquare[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Result rows accumulated at a time: the sums for a whole large card at an odd angle would take
// 32 bytes per result pixel, hundreds of megabytes at printer resolution.
constexpr int kBandRows = 64;

// v itself when it is a whole number up to rounding noise, else the next whole number above.
int Up(double v)
{
    const int n = static_cast<int>(v + 5e-10);
    if (std::fabs(v - n) < 1e-9)
        return n;
    return static_cast<int>(v + 1);
}

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

bool WithinUnit(double v) { return v >= 0 && v <= 1; }

bool StrictlyAcross(double from, double to, double line)
{
    return (from < line && to > line) || (from > line && to < line);
}

// Where a turned edge runs exactly through a corner of the pixel (at 30 degrees, or wherever
// the cosine and sine are ratios of small numbers, whole rows of them do), rounding noise puts the edge's crossings
// with the pixel's sides a hair outside the pixel, and the corner a hair outside the turned square: taken literally,
// the polygon would lose that corner and up to a third of its area, leaving light specks in the picture. So a crossing
// that misses the pixel's side by noise still counts, on the side, and a point that repeats one already collected is
// dropped: repeated points would let the noise decide their order around the polygon and break the fan of triangles
// just the same.
constexpr double kNoise = 1e-9;

bool OnUnitSide(double v) { return v > -kNoise && v < 1 + kNoise; }

struct OverlapPoints {
    Vec at[16];
    int count = 0;

    void Add(Vec p)
    {
        for (int k = 0; k < count; ++k)
            if (std::fabs(at[k].x - p.x) < kNoise && std::fabs(at[k].y - p.y) < kNoise)
                return;
        at[count++] = p;
    }
};

double Overlap(const Vec (&corners)[4], Vec centre, double c, double s)
{
    // A turned square wholly beside the pixel gives no point at all; most of a turned pixel's
    // box is such pixels.
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (maxX < -kNoise || minX > 1 + kNoise || maxY < -kNoise || minY > 1 + kNoise)
        return 0;

    OverlapPoints points;
    for (int k = 0; k < 4; ++k) {
        const Vec from = corners[k];
        const Vec to = corners[(k + 1) % 4];
        if (WithinUnit(from.x) && WithinUnit(from.y))
            points.Add(from);

        const Vec d = kUnitSquare[k] - centre;
        if (std::fabs(d.y * s + d.x * c) < 0.5 && std::fabs(d.y * c - d.x * s) < 0.5)
            points.Add(kUnitSquare[k]);

        for (const double line : {0.0, 1.0}) {
            if (StrictlyAcross(from.x, to.x, line)) {
                const double y = from.y + (to.y - from.y) * (line - from.x) / (to.x - from.x);
                if (OnUnitSide(y))
                    points.Add({line, std::clamp(y, 0.0, 1.0)});
                break;
            }
        }
        for (const double line : {0.0, 1.0}) {
            if (StrictlyAcross(from.y, to.y, line)) {
                const double x = from.x + (to.x - from.x) * (line - from.y) / (to.y - from.y);
                if (OnUnitSide(x))
                    points.Add({std::clamp(x, 0.0, 1.0), line});
                break;
            }
        }
    }
    const int n = points.count;
    const Vec* p = points.at;

    if (n < 3)
        return 0;
    if (n == 3)
        return 0.5 * std::fabs(Cross(p[1] - p[0], p[2] - p[0]));

    // The overlap is convex and p[0] lies on its border, so ordering the others by their
    // direction from it walks the border; the fan of triangles from p[0] adds up the area.
    Vec ordered[16];
    int m = 0;
    for (int k = 1; k < n; ++k) {
        const Vec next = p[k] - p[0];
        int at = 0;
        while (at < m && !(Cross(next, ordered[at]) < 0))
            ++at;
        for (int shift = m; shift > at; --shift)
            ordered[shift] = ordered[shift - 1];
        ordered[at] = next;
        ++m;
    }
    double sum = 0;
    for (int k = 0; k + 1 < m; ++k)
        sum += Cross(ordered[k], ordered[k + 1]);
    return 0.5 * std::fabs(sum);
}

// Everything one rotation needs, worked out once from the angle.
struct Turn {
    double c = 1;  // cosine of the angle
    double s = 0;  // cosine of the angle plus 90 degrees
    int q = 0;     // quadrant of the angle: which pixel corners bound a turned pixel's box
};

Turn TurnFor(double angle)
{
    // Angles go into 0 to 360 with the whole turns counted in integers; a negative angle takes
    // one turn more, so the result is never negative. Past the range of 64-bit integers an
    // angle has no fraction left and fmod says the same.
    double a;
    if (std::fabs(angle) < 9e18) {
        std::int64_t turns = static_cast<std::int64_t>(angle) / 360;
        if (angle < 0)
            --turns;
        a = angle - 360.0 * static_cast<double>(turns);
    } else {
        a = std::fmod(angle, 360.0);
        if (a < 0)
            a += 360;
    }
    return {CosDeg(a), CosDeg(a + 90), (static_cast<int>(a) / 90) % 4};
}

struct Sums {
    double red = 0;
    double green = 0;
    double blue = 0;
    double coverage = 0;
};

// The share of a result pixel no source pixel covers is white.
QRgb Resolve(const Sums& sums)
{
    if (sums.coverage == 0)
        return qRgb(255, 255, 255);
    const double white = (1 - sums.coverage) * 255;
    const auto channel = [white](double sum) { return std::clamp(static_cast<int>(white + sum + 0.5), 0, 255); };
    return qRgb(channel(sums.red), channel(sums.green), channel(sums.blue));
}

// Source pixel (i, j) of a turn as the four corners of its turned square in result
// coordinates, and their centre.
struct TurnedPixel {
    Vec corners[4];
    Vec centre;
};

class WeightedRotation {
public:
    WeightedRotation(const QImage& pixels, const Turn& turn) : m_pixels(pixels), m_turn(turn)
    {
        m_w = pixels.width();
        m_h = pixels.height();
        m_halfW = m_w / 2.0;
        m_halfH = m_h / 2.0;
        const int q2 = (turn.q + 2) % 4;
        const int q3 = (turn.q + 3) % 4;
        m_cx = kSignX[q2] * m_halfW * turn.c - kSignY[q2] * m_halfH * turn.s;
        m_cy = kSignY[q3] * m_halfH * turn.c + kSignX[q3] * m_halfW * turn.s;
    }

    QImage Run()
    {
        // A source of up to 2^31 pixels a side gives half extents below 2^31; a result wider
        // than an int is refused rather than overflowed.
        if (!(2 * m_cx < INT_MAX - 1 && 2 * m_cy < INT_MAX - 1))
            return {};
        m_resultW = Up(2 * m_cx);
        m_resultH = Up(2 * m_cy);
        if (m_resultW <= 0 || m_resultH <= 0)
            return {};
        QImage result(m_resultW, m_resultH, QImage::Format_RGB32);
        if (result.isNull())
            return {};

        // Each band of result rows takes every source pixel that reaches it, in the source's
        // own order (columns outer, rows inner), so every result pixel adds up its shares in
        // the same order as if the whole result were summed at once.
        std::vector<Sums> band(static_cast<std::size_t>(m_resultW) * kBandRows);
        for (int v0 = 0; v0 < m_resultH; v0 += kBandRows) {
            const int v1 = std::min(m_resultH, v0 + kBandRows);
            std::fill(band.begin(), band.end(), Sums{});
            for (int i = 0; i < m_w; ++i) {
                const auto [jFirst, jEnd] = SourceRowsReaching(i, v0, v1);
                for (int j = jFirst; j < jEnd; ++j)
                    Spread(i, j, v0, v1, band);
            }
            for (int v = v0; v < v1; ++v) {
                auto* out = reinterpret_cast<QRgb*>(result.scanLine(v));
                const Sums* sums = band.data() + static_cast<std::size_t>(v - v0) * m_resultW;
                for (int u = 0; u < m_resultW; ++u)
                    out[u] = Resolve(sums[u]);
            }
        }
        return result;
    }

private:
    TurnedPixel Map(int i, int j) const
    {
        const double x = i - m_halfW;
        const double y = j - m_halfH;
        const double xs[4] = {x, x + 1, x + 1, x};
        const double ys[4] = {y, y, y + 1, y + 1};
        TurnedPixel p;
        for (int k = 0; k < 4; ++k)
            p.corners[k] = {xs[k] * m_turn.c - ys[k] * m_turn.s + m_cx, ys[k] * m_turn.c + xs[k] * m_turn.s + m_cy};
        p.centre = {(p.corners[0].x + p.corners[1].x + p.corners[2].x + p.corners[3].x) / 4,
                    (p.corners[0].y + p.corners[1].y + p.corners[2].y + p.corners[3].y) / 4};
        return p;
    }

    // The source rows of column i whose turned pixels can reach result rows v0 to v1. A turned
    // pixel lies within 0.71 of its centre, and its box reaches at most one row beyond that, so
    // a margin of 3 rows around the band is safe.
    std::pair<int, int> SourceRowsReaching(int i, int v0, int v1) const
    {
        constexpr double kMargin = 3;
        // Centre row of source pixel (i, j): c * j + base.
        const double base = (0.5 - m_halfH) * m_turn.c + (i - m_halfW + 0.5) * m_turn.s + m_cy;
        const double low = v0 - kMargin - base;
        const double high = v1 + kMargin - base;
        if (m_turn.c == 0)
            return low < 0 && high > 0 ? std::pair(0, m_h) : std::pair(0, 0);
        const double from = std::min(low / m_turn.c, high / m_turn.c);
        const double to = std::max(low / m_turn.c, high / m_turn.c);
        const auto clampRow = [this](double j) { return static_cast<int>(std::clamp(j, 0.0, double(m_h))); };
        return {clampRow(std::floor(from)), clampRow(std::ceil(to) + 1)};
    }

    void Spread(int i, int j, int v0, int v1, std::vector<Sums>& band) const
    {
        const TurnedPixel p = Map(i, j);
        const int q = m_turn.q;
        const int uFirst = std::max(0, static_cast<int>(p.corners[q].x));
        const int uEnd = std::min(m_resultW, Up(p.corners[(q + 2) % 4].x));
        const int vFirst = std::max(v0, static_cast<int>(p.corners[(q + 1) % 4].y));
        const int vEnd = std::min(v1, Up(p.corners[(q + 3) % 4].y));
        if (uFirst >= uEnd || vFirst >= vEnd)
            return;

        const QRgb colour = reinterpret_cast<const QRgb*>(m_pixels.constScanLine(j))[i];
        const double red = qRed(colour);
        const double green = qGreen(colour);
        const double blue = qBlue(colour);
        for (int u = uFirst; u < uEnd; ++u) {
            for (int v = vFirst; v < vEnd; ++v) {
                const Vec at{double(u), double(v)};
                const Vec corners[4] = {p.corners[0] - at, p.corners[1] - at, p.corners[2] - at, p.corners[3] - at};
                const double area = Overlap(corners, p.centre - at, m_turn.c, m_turn.s);
                if (area == 0)
                    continue;
                Sums& sums = band[static_cast<std::size_t>(v - v0) * m_resultW + u];
                sums.red += area * red;
                sums.green += area * green;
                sums.blue += area * blue;
                sums.coverage += area;
            }
        }
    }

    const QImage& m_pixels;
    const Turn m_turn;
    int m_w = 0;
    int m_h = 0;
    double m_halfW = 0;
    double m_halfH = 0;
    double m_cx = 0;  // half extents of the result
    double m_cy = 0;
    int m_resultW = 0;
    int m_resultH = 0;
};

// At a right angle the weighted sums give every source pixel back unchanged on exactly one
// result pixel with coverage 1; moving the pixels gives the same result at a fraction of the
// cost. quarters counts counter-clockwise turns as seen on screen.
QImage TurnByQuarters(const QImage& pixels, int quarters)
{
    const int w = pixels.width();
    const int h = pixels.height();
    const bool upright = quarters % 2 == 0;
    QImage result(upright ? w : h, upright ? h : w, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    const auto source = [&pixels](int x, int y) {
        return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x] | 0xFF000000u;
    };
    for (int v = 0; v < result.height(); ++v) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(v));
        for (int u = 0; u < result.width(); ++u) {
            switch (quarters) {
            case 0: out[u] = source(u, v); break;
            case 1: out[u] = source(w - 1 - v, u); break;
            case 2: out[u] = source(w - 1 - u, h - 1 - v); break;
            default: out[u] = source(v, h - 1 - u); break;
            }
        }
    }
    return result;
}

// The source as 32-bit pixels whose colour bytes can be read directly.
QImage Readable(const QImage& source)
{
    if (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32)
        return source;
    return source.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

double CosDeg(double x)
{
    const double t = x / 30;
    const double r = t - std::trunc(t + 0.5);
    if (r > -1e-7 && r < 1e-7) {
        const double whole = std::trunc(x + 0.5);
        const double d = whole < 0 ? 360 - std::fmod(-whole, 360.0) : std::fmod(whole, 360.0);
        switch (static_cast<int>(d)) {
        case 0: return 1;
        case 30:
        case 330: return 0.866025403784439;
        case 60:
        case 300: return 0.5;
        case 90:
        case 270: return 0;
        case 120:
        case 240: return -0.5;
        case 150:
        case 210: return -0.866025403784439;
        case 180: return -1;
        default: break;
        }
    }
    return std::cos(x * kPi / 180);
}

double OverlapArea(const std::array<QPointF, 4>& corners, QPointF centre, double c, double s)
{
    Vec turned[4];
    for (int k = 0; k < 4; ++k)
        turned[k] = {corners[k].x(), corners[k].y()};
    return Overlap(turned, {centre.x(), centre.y()}, c, s);
}

QImage RotateBitmapWeighted(const QImage& source, double angle)
{
    if (source.isNull() || !std::isfinite(angle))
        return {};
    const QImage pixels = Readable(source);
    return WeightedRotation(pixels, TurnFor(angle)).Run();
}

QImage RotateBitmap(const QImage& source, double angle)
{
    if (source.isNull() || !std::isfinite(angle))
        return {};
    const Turn turn = TurnFor(angle);
    const QImage pixels = Readable(source);
    if (turn.c == 1 && turn.s == 0)
        return TurnByQuarters(pixels, 0);
    if (turn.c == 0 && turn.s == -1)
        return TurnByQuarters(pixels, 1);
    if (turn.c == -1 && turn.s == 0)
        return TurnByQuarters(pixels, 2);
    if (turn.c == 0 && turn.s == 1)
        return TurnByQuarters(pixels, 3);
    return WeightedRotation(pixels, turn).Run();
}
