#pragma once
// Strokes with round joins along closed outlines, drawn from a distance field.
//
// The effects stack many strokes on one glyph outline (a glow or a diffused shadow of
// thickness T strokes it T times). A round-joined stroke of width w covers exactly the points
// within w/2 of the outline, so once the distance of every pixel to the outline is known, all
// strokes on that outline reduce to one table from distance to colour. QPainter instead builds
// and fills a fresh stroke outline for every pen, which costs milliseconds per stroke for large
// text; this turns a stack of strokes into one distance pass and one lookup per pixel.
//
// Strokes are composed into a transparent layer, and the layer is drawn over the target when
// something else is about to be drawn: source-over is associative, so the result is that of
// drawing each stroke straight onto the target. Integer moves of the same outline (the copies
// of an extrusion) reuse the distance field.

#include "platform/Color.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <vector>

class QPainter;

namespace TextEffects {

class StrokeLayer {
public:
    // Strokes are only ever composed for the visible device pixels, so memory and time are
    // bounded by the target however large the text or the pen.
    explicit StrokeLayer(const QRect& visible) : m_visible(visible) {}

    // Whether a path in device pixels can be stroked here: closed figures only (an open figure
    // would need flat caps at its ends).
    static bool Accepts(const QPainterPath& devicePath);
    // Whether two paths are one outline. Qt's comparison takes the bounds of both, curves and
    // all, before it looks at an element, which for the outline of a thousand letters takes
    // longer than stroking it: copies of an outline moved apart are told by their ends first,
    // and the strokes of a stack, which hand over the very path, Qt knows at once.
    static bool SameOutline(const QPainterPath& a, const QPainterPath& b);

    // Adds a stroke of the device path; width in device pixels (0 is one pixel).
    //
    // `soft` is for the strokes of a stack that makes a soft edge (a diffused shadow), drawn on a
    // device `soft` times finer than the pixels the stack was laid out in (a card printed at
    // 300 dpi: 3.125). Each stroke's edge then fades over `soft` device pixels instead of one, and
    // the composed stack is smoothed over `soft` pixels, so that it looks as the stack does in its
    // own pixels, scaled: the strokes, one of those pixels apart, overlap as they do there instead
    // of stepping in flat bands, and no line finer than one of those pixels shows where the stack
    // thins out. 1 (the least) is a plain stroke.
    void Add(const QPainterPath& devicePath, ARGB color, float width, float soft = 1.0f);
    bool IsEmpty() const { return m_pending.empty() && m_layer.isNull(); }
    // Draws everything added so far onto the painter (in device coordinates) and starts afresh.
    void FlushTo(QPainter& painter);

private:
    struct Stroke {
        ARGB color;
        float width;
    };
    // The outline point nearest each field pixel, framed by pixels that know none, so that a
    // sweep over the field looks at its neighbours without bounds checks. In floats, as every
    // distance is measured: a field can hold millions of pixels.
    struct NearestPoints {
        struct Point {
            float x;
            float y;
        };
        NearestPoints(int width, int height);
        Point& At(int x, int y) { return points[std::size_t(y + 1) * stride + std::size_t(x + 1)]; }
        std::size_t stride;
        std::vector<Point> points;
    };

    void ApplyPending();
    // runStep is how far the outline moved since the field before (an extrusion's copies), or
    // nothing.
    void BuildField(const QPainterPath& path, float radius, QPoint runStep);
    // Whether the field, cut short, holds every pixel a copy of its outline moved by (dx, dy)
    // needs.
    bool CoversMove(int dx, int dy) const;
    // The part of the device a field cut short keeps.
    QRect ClipForRun(QPoint step) const;
    // Exact distances for the pixels within kSeedRadius of the segments, and the outline point
    // each is measured to.
    void SeedNearest(const QList<QPolygonF>& figures, NearestPoints& nearest);
    void SeedBorder(const QList<QPolygonF>& figures, NearestPoints& nearest);
    // Hands each pixel the nearest outline point of its neighbours where that is nearer.
    void Propagate(NearestPoints& nearest);
    void EnsureLayer(const QRect& rect);

    QRect m_visible;

    // The outline the strokes in m_pending follow, and how soft they all are.
    QPainterPath m_pendingPath;
    float m_pendingSoft = 1.0f;
    std::vector<Stroke> m_pending;

    // Squared distances to m_fieldPath for the pixels of m_fieldRect (device coordinates);
    // beyond m_fieldRadius they are not exact, only known to be larger.
    QPainterPath m_fieldPath;
    QRect m_fieldRect;
    QRect m_fieldWanted;          // the field's rectangle had it been kept whole
    bool m_fieldClipped = false;  // parts of the field were cut off
    float m_fieldRadius = 0;
    std::vector<float> m_field;

    QImage m_layer;  // premultiplied, transparent where nothing was stroked
    QRect m_layerRect;
};

}  // namespace TextEffects
