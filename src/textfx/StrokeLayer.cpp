#include "textfx/StrokeLayer.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace TextEffects {

namespace {

// Distance steps per pixel in the distance-to-colour table.
constexpr int kTableSteps = 16;
// A field is built at least this wide, so a glow's growing strokes rarely need a new one.
constexpr float kMinFieldRadius = 12.0f;
// Up to this radius every pixel is measured against every segment near it; wider fields are
// swept from the pixels within kSeedRadius of the outline.
constexpr float kExactFieldRadius = 24.0f;
constexpr float kSeedRadius = 2.0f;
// A field this many pixels large is kept whole even where it reaches beyond the target.
constexpr double kWholeFieldPixels = 2.0 * 1024 * 1024;
// Where the nearest outline point of a pixel that knows none yet lies: so far away that any
// point it learns of is nearer, and near enough that its squared distance stays finite.
constexpr float kNoPoint = 1e15f;
// Soft strokes are smoothed over at most this many device pixels (a card drawn at 1536 dpi);
// finer devices get edges that soft, which is still smooth, for a bounded cost per pixel.
constexpr float kMaxSoft = 16.0f;

bool SamePoint(const QPointF& a, const QPointF& b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Whether b is a moved by whole pixels, and by how much.
bool IsWholePixelMove(const QPainterPath& a, const QPainterPath& b, int* dx, int* dy)
{
    const int n = a.elementCount();
    if (n == 0 || n != b.elementCount())
        return false;
    const QPointF delta = QPointF(b.elementAt(0)) - QPointF(a.elementAt(0));
    const QPointF whole(std::round(delta.x()), std::round(delta.y()));
    if (!SamePoint(delta, whole, 1e-4))
        return false;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        if (ea.type != eb.type || !SamePoint(QPointF(eb) - QPointF(ea), whole, 1e-3))
            return false;
    }
    *dx = int(whole.x());
    *dy = int(whole.y());
    return true;
}

// One segment seen from one row of pixel centres: its start's x, the row's height above the
// start, the segment's direction and the inverse of its squared length.
struct RowSegment {
    float ax;
    float qy;
    float abx;
    float aby;
    float inv;
};

// Lowers the squared distances of `count` pixels of a row, the first at column x0, to those to
// the segment.
void LowerRowScalar(float* row, int x0, int count, const RowSegment& s)
{
    for (int i = 0; i < count; ++i) {
        const float qx = float(x0 + i) + 0.5f - s.ax;
        const float t = std::min(std::max((qx * s.abx + s.qy * s.aby) * s.inv, 0.0f), 1.0f);
        const float ex = qx - t * s.abx, ey = s.qy - t * s.aby;
        const float d2 = ex * ex + ey * ey;
        row[i] = d2 < row[i] ? d2 : row[i];
    }
}

// Composes a row of the layer: each pixel takes the table's colour for its distance, source
// over what earlier outlines left there, in 8-bit premultiplied arithmetic. A transparent entry
// leaves a pixel as it was and an opaque one replaces it. `beyond` is the index of the table's
// transparent last entry, taken by pixels at limit2 or farther.
void ComposeRowScalar(QRgb* out, const float* field, int count, const QRgb* table, int beyond, float limit2)
{
    for (int x = 0; x < count; ++x) {
        const float d2 = field[x];
        const QRgb src = table[d2 < limit2 ? int(std::sqrt(d2) * kTableSteps + 0.5f) : beyond];
        const unsigned keep = 255 - (src >> 24);
        QRgb result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const unsigned channel = ((src >> shift) & 0xFF) + (((out[x] >> shift) & 0xFF) * keep + 127) / 255;
            result |= (channel & 0xFF) << shift;
        }
        out[x] = result;
    }
}

// The first and last pixel of [begin, end) a reach from `from` to `to` touches: end when it
// starts past the last, begin - 1 when it ends before the first. Taken in double, since a float
// cannot tell neighbouring pixels apart near the integer limits, and one rounded up past them
// would land outside the field.
int LowerBound(double from, int begin, int end) { return int(std::clamp(from, double(begin), double(end))); }
int UpperBound(double to, int begin, int end) { return int(std::clamp(to, double(begin) - 1, double(end) - 1)); }

// Calls row(y, x0, x1, segment, ay) for every row y of the field that a segment of the figures
// reaches within the radius, with the run x0..x1 of that row its part within the radius of the
// row can reach and ay the height the segment starts at.
template <class Row>
[[gnu::always_inline]] inline void ForEachSegmentRow(const QList<QPolygonF>& figures, const QRect& field, float radius,
                                                     Row&& row)
{
    const int left = field.left();
    const int top = field.top();
    const int right = field.right() + 1;
    const int bottom = field.bottom() + 1;
    for (const QPolygonF& figure : figures) {
        for (qsizetype k = 0; k + 1 < figure.size(); ++k) {
            const float ax = float(figure[k].x()), ay = float(figure[k].y());
            const float bx = float(figure[k + 1].x()), by = float(figure[k + 1].y());
            const float abx = bx - ax, aby = by - ay;
            const float len2 = abx * abx + aby * aby;
            const float inv = len2 > 0 ? 1.0f / len2 : 0.0f;
            const int y0 = LowerBound(std::floor(std::min(ay, by) - radius), top, bottom);
            const int y1 = UpperBound(std::ceil(std::max(ay, by) + radius), top, bottom);
            for (int y = y0; y <= y1; ++y) {
                const float py = float(y) + 0.5f;
                // Only the part of the segment within the radius of this row can reach it.
                float t0 = 0.0f, t1 = 1.0f;
                if (aby != 0.0f) {
                    float ta = (py - radius - ay) / aby, tb = (py + radius - ay) / aby;
                    if (ta > tb)
                        std::swap(ta, tb);
                    t0 = std::max(t0, ta);
                    t1 = std::min(t1, tb);
                    if (t0 > t1)
                        continue;
                }
                const float xa = ax + t0 * abx, xb = ax + t1 * abx;
                const int x0 = LowerBound(std::floor(std::min(xa, xb) - radius), left, right);
                const int x1 = UpperBound(std::ceil(std::max(xa, xb) + radius), left, right);
                row(y, x0, x1, RowSegment{ax, py - ay, abx, aby, inv}, ay);
            }
        }
    }
}

// Lowers the field (the squared distances of the pixels of `rect`, a row after another) to those
// to the figures' segments, for every pixel within the radius of one. Measured a row at a time,
// inlined into one loop per instruction set: a field is thousands of short rows.
template <void (*LowerRow)(float*, int, int, const RowSegment&)>
[[gnu::always_inline]] inline void LowerField(float* field, const QRect& rect, const QList<QPolygonF>& figures,
                                              float radius)
{
    const int right = rect.right() + 1;
    ForEachSegmentRow(figures, rect, radius, [&](int y, int x0, int x1, const RowSegment& s, float) {
        // Pixels past x1 lie farther than the radius from this segment, so measuring them too
        // changes nothing that is read; the run is rounded up to whole groups of eight where the
        // row has room.
        const int count = std::min((x1 - x0 + 8) & ~7, right - x0);
        float* row = field + std::size_t(y - rect.top()) * std::size_t(rect.width()) + std::size_t(x0 - rect.left());
        LowerRow(row, x0, count, s);
    });
}

void LowerFieldScalar(float* field, const QRect& rect, const QList<QPolygonF>& figures, float radius)
{
    LowerField<LowerRowScalar>(field, rect, figures, radius);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same two loops eight pixels at a time. Every step is the scalar one's operation in the
// same order (no fused multiply-add), so fields and layers come out bit for bit the same.
// x / 255 for the x < 65536 that occur is (x + 1 + (x >> 8)) >> 8.
__attribute__((target("avx2"))) void LowerRowAvx2(float* row, int x0, int count, const RowSegment& s)
{
    const __m256 half = _mm256_set1_ps(0.5f), zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 ax = _mm256_set1_ps(s.ax), abx = _mm256_set1_ps(s.abx), aby = _mm256_set1_ps(s.aby);
    const __m256 qy = _mm256_set1_ps(s.qy), inv = _mm256_set1_ps(s.inv);
    const __m256 qyaby = _mm256_mul_ps(qy, aby);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 xs = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + i), steps));
        const __m256 qx = _mm256_sub_ps(_mm256_add_ps(xs, half), ax);
        const __m256 v = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(qx, abx), qyaby), inv);
        const __m256 t = _mm256_min_ps(one, _mm256_max_ps(zero, v));
        const __m256 ex = _mm256_sub_ps(qx, _mm256_mul_ps(t, abx));
        const __m256 ey = _mm256_sub_ps(qy, _mm256_mul_ps(t, aby));
        const __m256 d2 = _mm256_add_ps(_mm256_mul_ps(ex, ex), _mm256_mul_ps(ey, ey));
        _mm256_storeu_ps(row + i, _mm256_min_ps(d2, _mm256_loadu_ps(row + i)));
    }
    LowerRowScalar(row + i, x0 + i, count - i, s);
}

__attribute__((target("avx2"))) void LowerFieldAvx2(float* field, const QRect& rect, const QList<QPolygonF>& figures,
                                                    float radius)
{
    LowerField<LowerRowAvx2>(field, rect, figures, radius);
}

__attribute__((target("avx2"))) void ComposeRowAvx2(QRgb* out, const float* field, int count, const QRgb* table,
                                                    int beyond, float limit2)
{
    const __m256 limit = _mm256_set1_ps(limit2), steps = _mm256_set1_ps(float(kTableSteps));
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256i far = _mm256_set1_epi32(beyond), byte = _mm256_set1_epi32(0xFF);
    const __m256i full = _mm256_set1_epi32(255), round = _mm256_set1_epi32(127), unit = _mm256_set1_epi32(1);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256 d2 = _mm256_loadu_ps(field + x);
        const __m256i near = _mm256_castps_si256(_mm256_cmp_ps(d2, limit, _CMP_LT_OQ));
        const __m256i step = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(_mm256_sqrt_ps(d2), steps), half));
        const __m256i index = _mm256_blendv_epi8(far, step, near);
        const __m256i src = _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
        const __m256i keep = _mm256_sub_epi32(full, _mm256_srli_epi32(src, 24));
        __m256i result = _mm256_setzero_si256();
        for (int shift = 0; shift < 32; shift += 8) {
            const __m256i s = _mm256_and_si256(_mm256_srli_epi32(src, shift), byte);
            const __m256i d = _mm256_and_si256(_mm256_srli_epi32(dst, shift), byte);
            const __m256i n = _mm256_add_epi32(_mm256_mullo_epi32(d, keep), round);
            const __m256i q =
                _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(n, unit), _mm256_srli_epi32(n, 8)), 8);
            const __m256i channel = _mm256_and_si256(_mm256_add_epi32(s, q), byte);
            result = _mm256_or_si256(result, _mm256_slli_epi32(channel, shift));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), result);
    }
    ComposeRowScalar(out + x, field + x, count - x, table, beyond, limit2);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

void LowerFieldBySegments(float* field, const QRect& rect, const QList<QPolygonF>& figures, float radius)
{
    HasAvx2() ? LowerFieldAvx2(field, rect, figures, radius) : LowerFieldScalar(field, rect, figures, radius);
}

void ComposeRow(QRgb* out, const float* field, int count, const QRgb* table, int beyond, float limit2)
{
    HasAvx2() ? ComposeRowAvx2(out, field, count, table, beyond, limit2)
              : ComposeRowScalar(out, field, count, table, beyond, limit2);
}
#else
void LowerFieldBySegments(float* field, const QRect& rect, const QList<QPolygonF>& figures, float radius)
{
    LowerFieldScalar(field, rect, figures, radius);
}

void ComposeRow(QRgb* out, const float* field, int count, const QRgb* table, int beyond, float limit2)
{
    ComposeRowScalar(out, field, count, table, beyond, limit2);
}
#endif

// The weights, in 256ths, of a box `width` pixels wide centred on a pixel: each pixel weighs as
// much as it covers of the box. The box reaches weights.size() / 2 pixels to either side.
std::vector<std::uint16_t> BoxWeights(float width)
{
    const float half = width / 2.0f;
    const int radius = std::max(0, int(std::ceil(half - 0.5f)));
    std::vector<std::uint16_t> weights(std::size_t(2 * radius + 1));
    int sum = 0;
    for (int k = -radius; k <= radius; ++k) {
        const float covered = std::min(float(k) + 0.5f, half) - std::max(float(k) - 0.5f, -half);
        const int w = int(std::lround(std::max(covered, 0.0f) / width * 256.0f));
        weights[std::size_t(k + radius)] = std::uint16_t(w);
        sum += w;
    }
    weights[std::size_t(radius)] = std::uint16_t(weights[std::size_t(radius)] + 256 - sum);
    return weights;
}

// Adds the bytes of `in`, times w, to the sums: 255 * 256 and the rounding fit in 16 bits.
void AddWeighted(std::uint16_t* sums, const std::uint8_t* in, std::size_t count, std::uint16_t w)
{
    for (std::size_t j = 0; j < count; ++j)
        sums[j] = std::uint16_t(sums[j] + w * in[j]);
}

void StoreSums(std::uint8_t* out, const std::uint16_t* sums, std::size_t count)
{
    for (std::size_t j = 0; j < count; ++j)
        out[j] = std::uint8_t(sums[j] >> 8);
}

// Smooths premultiplied pixels (rows `stride` pixels apart) with the box, across and then down,
// each of the four bytes of a pixel on its own. The pixels beyond the edges are taken as those
// on the edges. The weights add up to one and every byte is rounded alike, so no colour byte
// comes out above its alpha.
void SmoothPixels(QRgb* pixels, int width, int height, std::size_t stride, const std::vector<std::uint16_t>& weights)
{
    const int radius = int(weights.size() / 2);
    const std::size_t bytes = std::size_t(width) * 4;
    std::vector<std::uint16_t> sums(bytes);
    // Across: each row, padded with copies of its end pixels, is summed at every shift.
    std::vector<QRgb> padded(std::size_t(width + 2 * radius));
    for (int y = 0; y < height; ++y) {
        QRgb* row = pixels + std::size_t(y) * stride;
        std::fill(padded.begin(), padded.begin() + radius, row[0]);
        std::copy(row, row + width, padded.begin() + radius);
        std::fill(padded.begin() + radius + width, padded.end(), row[width - 1]);
        std::fill(sums.begin(), sums.end(), std::uint16_t(128));
        for (std::size_t k = 0; k < weights.size(); ++k)
            AddWeighted(sums.data(), reinterpret_cast<const std::uint8_t*>(padded.data() + k), bytes, weights[k]);
        StoreSums(reinterpret_cast<std::uint8_t*>(row), sums.data(), bytes);
    }
    // Down: each row from the rows around it, kept in a ring of copies so that none is read
    // after it has been smoothed.
    const std::size_t rows = weights.size();
    std::vector<QRgb> ring(rows * std::size_t(width));
    const auto kept = [&](int y) {
        return ring.data() + std::size_t((y + 2 * radius) % int(rows)) * std::size_t(width);
    };
    const auto source = [&](int y) { return pixels + std::size_t(std::clamp(y, 0, height - 1)) * stride; };
    // The ring holds rows y - radius .. y + radius (clamped) while row y is smoothed.
    for (int y = -radius; y < radius; ++y)
        std::copy(source(y), source(y) + width, kept(y));
    for (int y = 0; y < height; ++y) {
        std::copy(source(y + radius), source(y + radius) + width, kept(y + radius));
        std::fill(sums.begin(), sums.end(), std::uint16_t(128));
        for (std::size_t k = 0; k < rows; ++k)
            AddWeighted(sums.data(), reinterpret_cast<const std::uint8_t*>(kept(y - radius + int(k))), bytes,
                        weights[k]);
        StoreSums(reinterpret_cast<std::uint8_t*>(pixels + std::size_t(y) * stride), sums.data(), bytes);
    }
}

// Draws a row of premultiplied pixels source over a row of the layer, in the arithmetic of
// ComposeRow.
void ComposeOver(QRgb* out, const QRgb* src, int count)
{
    for (int x = 0; x < count; ++x) {
        const QRgb s = src[x];
        const unsigned alpha = s >> 24;
        if (alpha == 0)
            continue;
        if (alpha == 255) {
            out[x] = s;
            continue;
        }
        const unsigned keep = 255 - alpha;
        QRgb result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const unsigned channel = ((s >> shift) & 0xFF) + (((out[x] >> shift) & 0xFF) * keep + 127) / 255;
            result |= (channel & 0xFF) << shift;
        }
        out[x] = result;
    }
}

}  // namespace

bool StrokeLayer::Accepts(const QPainterPath& path)
{
    const int n = path.elementCount();
    if (n == 0)
        return false;
    QPointF start;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0 && !SamePoint(QPointF(path.elementAt(i - 1)), start, 1e-3) && !path.elementAt(i - 1).isMoveTo())
                return false;
            start = e;
        }
    }
    return SamePoint(QPointF(path.elementAt(n - 1)), start, 1e-3) || path.elementAt(n - 1).isMoveTo();
}

bool StrokeLayer::SameOutline(const QPainterPath& a, const QPainterPath& b)
{
    const int n = a.elementCount();
    if (n != b.elementCount())
        return false;
    if (n == 0)
        return true;
    const QPainterPath::Element firstA = a.elementAt(0), firstB = b.elementAt(0);
    const QPainterPath::Element lastA = a.elementAt(n - 1), lastB = b.elementAt(n - 1);
    if (QPointF(firstA) != QPointF(firstB) || QPointF(lastA) != QPointF(lastB))
        return false;
    return a == b;
}

void StrokeLayer::Add(const QPainterPath& devicePath, ARGB color, float width, float soft)
{
    soft = std::clamp(soft, 1.0f, kMaxSoft);
    if (!m_pending.empty() && (!SameOutline(devicePath, m_pendingPath) || soft != m_pendingSoft))
        ApplyPending();
    if (m_pending.empty()) {
        m_pendingPath = devicePath;
        m_pendingSoft = soft;
    }
    m_pending.push_back({color, std::max(width, 1.0f)});
}

void StrokeLayer::FlushTo(QPainter& painter)
{
    ApplyPending();
    if (m_layer.isNull())
        return;
    painter.save();
    // The layer is in device pixels: take the world transform away and undo what remains, the
    // device's own offset and its pixel ratio (2 on a screen at 200 %), so that each pixel of
    // the layer lands on one pixel of the device.
    painter.setWorldTransform(QTransform());
    const QRectF target = painter.deviceTransform().inverted().mapRect(QRectF(m_layerRect));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target, m_layer);
    painter.restore();
    m_layer = QImage();
    m_layerRect = QRect();
}

bool StrokeLayer::CoversMove(int dx, int dy) const
{
    // Field pixel p serves target pixel p + (dx, dy).
    const QRect needed = m_visible.translated(-dx, -dy).intersected(m_fieldWanted);
    return needed.isEmpty() || m_fieldRect.contains(needed);
}

QRect StrokeLayer::ClipForRun(QPoint step) const
{
    // Copies moved by `step` after this one need the field under the target moved back by as
    // many steps: the target is widened that way by as many steps as fit into half its area
    // again, so that a run of copies builds a field every so many copies rather than one each.
    if (step.isNull())
        return m_visible;
    const double w = m_visible.width(), h = m_visible.height();
    const double ax = std::abs(step.x()), ay = std::abs(step.y());
    const double more = w * h / 2;
    int steps = int(std::min(more / std::max(w * ay + h * ax, 1.0), double(std::max(w, h))));
    while (steps > 0 && (w + steps * ax) * (h + steps * ay) > w * h + more)
        --steps;
    return m_visible.united(m_visible.translated(-step * steps));
}

void StrokeLayer::BuildField(const QPainterPath& path, float radius, QPoint runStep)
{
    // No pixel of the target lies farther than its diagonal from another.
    const float diagonal = float(std::hypot(m_visible.width(), m_visible.height()));
    radius = std::min(radius, diagonal + 2.0f);
    const QRectF bounds = path.controlPointRect();
    const QRectF wanted(QPointF(std::floor(bounds.left() - radius) - 1, std::floor(bounds.top() - radius) - 1),
                        QPointF(std::ceil(bounds.right() + radius) + 1, std::ceil(bounds.bottom() + radius) + 1));
    // A field is cut to the visible pixels unless it is small enough to keep whole: an uncut
    // field serves every copy of its outline moved by whole pixels (an extrusion's run of copies
    // that reaches in from beyond the target). Keeping it whole never costs more than a field
    // over the whole target would. A cut one serves the copies whose pixels it holds: for a run
    // it reaches beyond the target on the side the copies come from (see ClipForRun).
    const double budget = std::max(double(m_visible.width()) * m_visible.height(), kWholeFieldPixels);
    const bool whole = wanted.width() * wanted.height() <= budget;
    const QRectF clip(ClipForRun(runStep));
    m_fieldClipped = !whole && !clip.contains(wanted);
    const QRectF clipped = whole ? wanted : wanted.intersected(clip);
    m_fieldRect = clipped.isEmpty() ? QRect() : clipped.toAlignedRect();
    m_fieldWanted = wanted.toAlignedRect();
    m_fieldPath = path;
    m_fieldRadius = radius;
    m_field.clear();
    if (m_fieldRect.isEmpty())
        return;
    const float far = (radius + 2) * (radius + 2);
    m_field.assign(std::size_t(m_fieldRect.width()) * std::size_t(m_fieldRect.height()), far);
    const QList<QPolygonF> figures = path.toSubpathPolygons();
    if (radius <= kExactFieldRadius) {
        LowerFieldBySegments(m_field.data(), m_fieldRect, figures, radius);
        return;
    }
    // Measuring every pixel within a wide radius against every segment takes seconds for a
    // thick stroke printed at 300 dpi. The pixels next to the outline get their exact distance
    // and nearest outline point instead, and every other pixel takes the nearest point of its
    // neighbours, sweeping down and back up the field.
    NearestPoints nearest(m_fieldRect.width(), m_fieldRect.height());
    SeedNearest(figures, nearest);
    if (m_fieldClipped)
        SeedBorder(figures, nearest);
    Propagate(nearest);
}

void StrokeLayer::SeedNearest(const QList<QPolygonF>& figures, NearestPoints& nearest)
{
    const int left = m_fieldRect.left();
    const int top = m_fieldRect.top();
    const int width = m_fieldRect.width();
    ForEachSegmentRow(figures, m_fieldRect, kSeedRadius, [&](int y, int x0, int x1, const RowSegment& s, float ay) {
        float* row = m_field.data() + std::size_t(y - top) * std::size_t(width);
        for (int x = x0; x <= x1; ++x) {
            const float qx = float(x) + 0.5f - s.ax;
            const float t = std::clamp((qx * s.abx + s.qy * s.aby) * s.inv, 0.0f, 1.0f);
            const float ex = qx - t * s.abx, ey = s.qy - t * s.aby;
            const float d2 = ex * ex + ey * ey;
            if (d2 < row[x - left]) {
                row[x - left] = d2;
                nearest.At(x - left, y - top) = {s.ax + t * s.abx, ay + t * s.aby};
            }
        }
    });
}

void StrokeLayer::SeedBorder(const QList<QPolygonF>& figures, NearestPoints& nearest)
{
    // Parts of the outline beyond the field seed no pixel next to them; the field's edge pixels
    // measure the segments that reach out of it, so that their distances come inwards. A stroke
    // wider than the target with its outline inside has none. Segments farther from the field
    // than its radius come no nearer than its pixels start at, and are left out: a long text far
    // beyond the target has thousands of them.
    const QRectF inside(m_fieldRect.left(), m_fieldRect.top(), m_fieldRect.width(), m_fieldRect.height());
    const QRectF reach = inside.adjusted(-m_fieldRadius - 2, -m_fieldRadius - 2, m_fieldRadius + 2, m_fieldRadius + 2);
    std::vector<QLineF> outside;
    for (const QPolygonF& figure : figures)
        for (qsizetype k = 0; k + 1 < figure.size(); ++k)
            if ((!inside.contains(figure[k]) || !inside.contains(figure[k + 1])) &&
                reach.intersects(QRectF(figure[k], figure[k + 1]).normalized().adjusted(-0.5, -0.5, 0.5, 0.5)))
                outside.emplace_back(figure[k], figure[k + 1]);
    if (outside.empty())
        return;
    const int width = m_fieldRect.width();
    const int height = m_fieldRect.height();
    const auto seed = [&](int x, int y) {
        const QPointF p(m_fieldRect.left() + x + 0.5, m_fieldRect.top() + y + 0.5);
        float& d2 = m_field[std::size_t(y) * std::size_t(width) + std::size_t(x)];
        for (const QLineF& segment : outside) {
            const QPointF a = segment.p1(), ab = segment.p2() - segment.p1();
            const double len2 = QPointF::dotProduct(ab, ab);
            const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
            const QPointF q = a + t * ab;
            const float e2 = float(QPointF::dotProduct(p - q, p - q));
            if (e2 < d2) {
                d2 = e2;
                nearest.At(x, y) = {float(q.x()), float(q.y())};
            }
        }
    };
    for (int x = 0; x < width; ++x) {
        seed(x, 0);
        seed(x, height - 1);
    }
    for (int y = 1; y + 1 < height; ++y) {
        seed(0, y);
        seed(width - 1, y);
    }
}

StrokeLayer::NearestPoints::NearestPoints(int width, int height)
    : stride(std::size_t(width) + 2), points(stride * (std::size_t(height) + 2), Point{kNoPoint, kNoPoint})
{
}

void StrokeLayer::Propagate(NearestPoints& nearest)
{
    const int width = m_fieldRect.width();
    const int height = m_fieldRect.height();
    const auto take = [](float& d2, NearestPoints::Point& mine, const NearestPoints::Point& candidate, float px,
                         float py) {
        const float ex = px - candidate.x;
        const float ey = py - candidate.y;
        const float e2 = ex * ex + ey * ey;
        if (e2 < d2) {
            d2 = e2;
            mine = candidate;
        }
    };
    // Down the field, each pixel looks left and at the row above; then back along the row.
    for (int y = 0; y < height; ++y) {
        float* field = m_field.data() + std::size_t(y) * std::size_t(width);
        NearestPoints::Point* row = &nearest.At(0, y);
        const NearestPoints::Point* above = &nearest.At(0, y - 1);
        const float py = float(m_fieldRect.top() + y) + 0.5f;
        for (int x = 0; x < width; ++x) {
            const float px = float(m_fieldRect.left() + x) + 0.5f;
            take(field[x], row[x], row[x - 1], px, py);
            take(field[x], row[x], above[x - 1], px, py);
            take(field[x], row[x], above[x], px, py);
            take(field[x], row[x], above[x + 1], px, py);
        }
        for (int x = width - 1; x >= 0; --x)
            take(field[x], row[x], row[x + 1], float(m_fieldRect.left() + x) + 0.5f, py);
    }
    // Up again, looking right and at the row below.
    for (int y = height - 1; y >= 0; --y) {
        float* field = m_field.data() + std::size_t(y) * std::size_t(width);
        NearestPoints::Point* row = &nearest.At(0, y);
        const NearestPoints::Point* below = &nearest.At(0, y + 1);
        const float py = float(m_fieldRect.top() + y) + 0.5f;
        for (int x = width - 1; x >= 0; --x) {
            const float px = float(m_fieldRect.left() + x) + 0.5f;
            take(field[x], row[x], row[x + 1], px, py);
            take(field[x], row[x], below[x + 1], px, py);
            take(field[x], row[x], below[x], px, py);
            take(field[x], row[x], below[x - 1], px, py);
        }
        for (int x = 0; x < width; ++x)
            take(field[x], row[x], row[x - 1], float(m_fieldRect.left() + x) + 0.5f, py);
    }
}

void StrokeLayer::EnsureLayer(const QRect& rect)
{
    if (m_layer.isNull()) {
        m_layer = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(0);
        m_layerRect = rect;
        return;
    }
    if (m_layerRect.contains(rect))
        return;
    // A run of moved copies would grow the layer a little per copy, copying it each time; so it
    // grows by half as much again on each side it has to, within the target.
    QRect united = m_layerRect.united(rect);
    const int moreX = united.width() / 2, moreY = united.height() / 2;
    united.adjust(rect.left() < m_layerRect.left() ? -moreX : 0, rect.top() < m_layerRect.top() ? -moreY : 0,
                  rect.right() > m_layerRect.right() ? moreX : 0, rect.bottom() > m_layerRect.bottom() ? moreY : 0);
    united = united.intersected(m_visible).united(m_layerRect.united(rect));
    QImage grown(united.size(), QImage::Format_ARGB32_Premultiplied);
    grown.fill(0);
    const int ox = m_layerRect.left() - united.left();
    const int oy = m_layerRect.top() - united.top();
    for (int y = 0; y < m_layer.height(); ++y)
        std::memcpy(grown.scanLine(y + oy) + 4 * ox, m_layer.constScanLine(y), std::size_t(4 * m_layer.width()));
    m_layer = std::move(grown);
    m_layerRect = united;
}

void StrokeLayer::ApplyPending()
{
    if (m_pending.empty())
        return;
    // Soft strokes fade over `soft` pixels and are smoothed over as many (see Add).
    const float soft = m_pendingSoft;
    const std::vector<std::uint16_t> smoothing = soft > 1.0f ? BoxWeights(soft) : std::vector<std::uint16_t>();
    const int spread = int(smoothing.size() / 2);
    // A stroke of width w reaches w/2 + 1/2 from the outline, or w/2 + soft/2 when soft, and
    // the table another half pixel; the smoothing carries its colour `spread` pixels farther.
    float reach = 0.5f;
    for (const Stroke& s : m_pending)
        reach = std::max(reach, s.width / 2.0f + (soft - 1.0f) / 2.0f);
    const float diagonal = float(std::hypot(m_visible.width(), m_visible.height()));
    const float needed = std::min(reach + 1.0f, diagonal + 2.0f);
    const float fieldNeeded = std::min(reach + 1.0f + float(spread), diagonal + 2.0f);

    int dx = 0, dy = 0;
    const bool moved =
        !m_field.empty() && m_fieldRadius >= fieldNeeded && IsWholePixelMove(m_fieldPath, m_pendingPath, &dx, &dy);
    // A field cut short serves a moved copy only where the copy's visible pixels lie inside it:
    // elsewhere the part that was cut off would move in.
    const bool reuse = moved && (!m_fieldClipped || CoversMove(dx, dy));
    if (!reuse) {
        BuildField(m_pendingPath, std::max(fieldNeeded, kMinFieldRadius), moved ? QPoint(dx, dy) : QPoint());
        dx = dy = 0;
    }

    // Every stroke of the stack depends on the distance alone: compose them once per distance.
    // A pixel centre at distance d is taken as covered by w/2 - d + 0.5 of a pixel; a soft
    // stroke by (w/2 - d) / soft + 0.5, falling from whole to none over `soft` pixels.
    const int entries = int(std::ceil(needed * kTableSteps)) + 2;
    // One more entry, transparent, for every pixel beyond the strokes.
    std::vector<QRgb> table(std::size_t(entries) + 1, 0);
    for (int i = 0; i < entries; ++i) {
        const float d = float(i) / kTableSteps;
        float r = 0, g = 0, b = 0, a = 0;
        for (const Stroke& s : m_pending) {
            const float cover = std::clamp((s.width / 2.0f - d) / soft + 0.5f, 0.0f, 1.0f);
            const float sa = float(ArgbAlpha(s.color)) / 255.0f * cover;
            r = float(ArgbRed(s.color)) * sa + r * (1 - sa);
            g = float(ArgbGreen(s.color)) * sa + g * (1 - sa);
            b = float(ArgbBlue(s.color)) * sa + b * (1 - sa);
            a = 255.0f * sa + a * (1 - sa);
        }
        table[std::size_t(i)] = qRgba(int(r + 0.5f), int(g + 0.5f), int(b + 0.5f), int(a + 0.5f));
    }

    const QRect target = m_fieldRect.translated(dx, dy).intersected(m_visible);
    if (target.isEmpty()) {
        m_pending.clear();
        return;
    }
    const bool fresh = m_layer.isNull();
    EnsureLayer(target);
    const float limit2 = (float(entries - 1) / kTableSteps) * (float(entries - 1) / kTableSteps);
    const int width = m_fieldRect.width();
    // Field pixel (fx, fy) lands on target pixel (fx + dx, fy + dy).
    const int fieldX = target.left() - dx - m_fieldRect.left();
    const int fieldY = target.top() - dy - m_fieldRect.top();
    const auto field = [&](int y) { return m_field.data() + std::size_t(fieldY + y) * std::size_t(width) + fieldX; };
    const auto layer = [&](int y) {
        return reinterpret_cast<QRgb*>(m_layer.scanLine(target.top() - m_layerRect.top() + y)) +
               (target.left() - m_layerRect.left());
    };
    if (spread == 0) {
        for (int y = 0; y < target.height(); ++y)
            ComposeRow(layer(y), field(y), target.width(), table.data(), entries, limit2);
    } else if (fresh) {
        // Soft strokes on a layer that held nothing there are composed and smoothed in place.
        for (int y = 0; y < target.height(); ++y)
            ComposeRow(layer(y), field(y), target.width(), table.data(), entries, limit2);
        SmoothPixels(layer(0), target.width(), target.height(), std::size_t(m_layer.bytesPerLine() / 4), smoothing);
    } else {
        // Else on their own, smoothed, and then drawn over the layer.
        const std::size_t w = std::size_t(target.width());
        std::vector<QRgb> stack(w * std::size_t(target.height()), 0);
        for (int y = 0; y < target.height(); ++y)
            ComposeRow(stack.data() + std::size_t(y) * w, field(y), target.width(), table.data(), entries, limit2);
        SmoothPixels(stack.data(), target.width(), target.height(), w, smoothing);
        for (int y = 0; y < target.height(); ++y)
            ComposeOver(layer(y), stack.data() + std::size_t(y) * w, target.width());
    }
    m_pending.clear();
}

}  // namespace TextEffects
