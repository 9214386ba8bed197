#include "textfx/ColumnFill.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace TextEffects {

namespace {

// Device pixels per column. Every column walks the whole outline once to sort its elements;
// wider columns let the rows' cell lists grow again.
constexpr int kColumnWidth = 48;
// An element is replaced only where it lies this many device pixels beside a column, so that no
// rounding of where it lies decides anything.
constexpr double kMargin = 2.0;

// One element of an outline figure and how far it reaches across the device. Control points
// bound a curve, and so every point the rasterizer makes of it.
struct Piece {
    int element;  // the outline's index of its first element
    int count;    // elements: 1 for a line, 3 for a curve
    double left;
    double right;
};

struct Figure {
    QPointF start;
    std::vector<Piece> pieces;
};

std::vector<Figure> FiguresOf(const QPainterPath& outline, const QTransform& toDevice)
{
    std::vector<Figure> figures;
    QPointF at;
    const auto piece = [&](int element, int count, std::initializer_list<QPointF> points) {
        double left = toDevice.map(at).x(), right = left;
        for (const QPointF& p : points) {
            const double x = toDevice.map(p).x();
            left = std::min(left, x);
            right = std::max(right, x);
        }
        figures.back().pieces.push_back({element, count, left, right});
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo()) {
            figures.push_back({e, {}});
            at = e;
        } else if (e.isLineTo()) {
            piece(i, 1, {e});
            at = e;
        } else {
            const QPointF c2 = outline.elementAt(i + 1), end = outline.elementAt(i + 2);
            piece(i, 3, {e, c2, end});
            at = end;
            i += 2;
        }
    }
    return figures;
}

// The outline as one column of the device sees it: the elements reaching within kMargin of
// device x from `left` to `right` as they are, every run of others wholly beside the column as
// a vertical line at leftX or rightX (path coordinates, just outside the column) between the
// heights the run starts and ends at. A run's lines add the same cover to each row as the run
// did, whatever their x, and all of it left of the column (or right of it, where it counts for
// nothing there). Figures wholly beside the column are left out: a closed figure adds no cover.
// Each figure starts where it did and ends where its last element or run does, so the line the
// rasterizer closes it with is the figure's own, beside the column or not.
QPainterPath ColumnPath(const QPainterPath& outline, const std::vector<Figure>& figures, double left, double right,
                        double leftX, double rightX)
{
    const auto side = [&](const Piece& p) { return p.right < left - kMargin ? -1 : p.left > right + kMargin ? 1 : 0; };
    const auto endOf = [&outline](const Piece& p) { return QPointF(outline.elementAt(p.element + p.count - 1)); };
    QPainterPath column;
    column.setFillRule(outline.fillRule());
    for (const Figure& f : figures) {
        if (std::all_of(f.pieces.begin(), f.pieces.end(), [&](const Piece& p) { return side(p) != 0; }))
            continue;
        column.moveTo(f.start);
        QPointF at = f.start;
        for (auto p = f.pieces.begin(); p != f.pieces.end();) {
            const int s = side(*p);
            if (s == 0) {
                if (p->count == 1)
                    column.lineTo(endOf(*p));
                else
                    column.cubicTo(outline.elementAt(p->element), outline.elementAt(p->element + 1),
                                   outline.elementAt(p->element + 2));
                at = endOf(*p);
                ++p;
                continue;
            }
            auto last = p;
            while (last + 1 != f.pieces.end() && side(*(last + 1)) == s)
                ++last;
            const QPointF to = endOf(*last);
            const double x = s < 0 ? leftX : rightX;
            column.lineTo(x, at.y());
            column.lineTo(x, to.y());
            column.lineTo(to);
            at = to;
            p = last + 1;
        }
    }
    return column;
}

// The whole number of device pixels a logical pixel takes (2 on a screen at 200 %) where the
// painter can fill in columns: antialiased, on a raster surface, without a clip (each column
// would meet a clip of its own), through a transform that neither turns nor collapses. 0 where it
// cannot.
int ColumnRatio(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    const QTransform toDevice = painter.deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() ||
        !painter.testRenderHint(QPainter::Antialiasing) || toDevice.type() > QTransform::TxScale ||
        toDevice.m11() == 0 || toDevice.m22() == 0)
        return 0;
    // Column clips are set in device pixels with no world transform: what remains then must be a
    // whole number of device pixels per logical one.
    painter.save();
    painter.setWorldTransform(QTransform());
    const QTransform view = painter.deviceTransform();
    painter.restore();
    const double k = view.m11();
    if (view.type() > QTransform::TxScale || view.m22() != k || view.dx() != 0 || view.dy() != 0 || k < 1 ||
        k != std::floor(k))
        return 0;
    return int(k);
}

// A solid colour, or a linear gradient straight up or down in the path's own coordinates: under
// a transform without rotation Qt gives every pixel of a row the one colour of that row, so a
// run cut at a column's edge is coloured as it was whole.
bool RowsAreUniform(const QBrush& brush)
{
    if (!brush.transform().isIdentity())
        return false;
    if (brush.style() == Qt::SolidPattern)
        return true;
    const QGradient* gradient = brush.gradient();
    if (brush.style() != Qt::LinearGradientPattern || gradient->coordinateMode() != QGradient::LogicalMode)
        return false;
    const auto* linear = static_cast<const QLinearGradient*>(gradient);
    return linear->start().x() == linear->finalStop().x();
}

bool FillColumns(QPainter& painter, int ratio, const QPainterPath& path, const QBrush& brush)
{
    // Qt cuts paths that reach outside the device before filling them, and a narrow one is no
    // faster in columns.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF bounds = toDevice.mapRect(path.controlPointRect());
    const QPaintDevice* device = painter.device();
    if (!QRectF(0, 0, device->width(), device->height()).contains(bounds) || bounds.width() < 2 * kColumnWidth)
        return false;

    const std::vector<Figure> figures = FiguresOf(path, toDevice);
    const QTransform world = painter.worldTransform();
    const QTransform toPath = toDevice.inverted();
    const auto pathX = [&toPath](double deviceX) { return toPath.map(QPointF(deviceX, 0)).x(); };
    // Columns start and end on whole logical pixels, so that their clips are whole device pixels.
    const int first = int(std::floor(bounds.left())) / ratio * ratio;
    const int end = int(std::ceil(bounds.right()));
    const int top = int(std::floor(bounds.top())) / ratio - 1;
    const int bottom = int(std::ceil(bounds.bottom())) / ratio + 1;
    for (int left = first; left < end; left += kColumnWidth * ratio) {
        const int right = left + kColumnWidth * ratio;
        const QPainterPath column = ColumnPath(path, figures, left, right, pathX(left - 0.5), pathX(right + 0.5));
        if (column.isEmpty())
            continue;
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(QRect(left / ratio, top, kColumnWidth, bottom - top));
        painter.setWorldTransform(world);
        painter.fillPath(column, brush);
        painter.restore();
    }
    return true;
}

}  // namespace

bool FillInColumns(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    if (!RowsAreUniform(brush))
        return false;
    const int ratio = ColumnRatio(painter);
    return ratio != 0 && FillColumns(painter, ratio, path, brush);
}

bool StrokeInColumns(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    // Thin pens take another way through Qt, and dashed ones an outline of their own.
    const QTransform toDevice = painter.deviceTransform();
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !RowsAreUniform(pen.brush()) ||
        pen.widthF() * std::min(std::abs(toDevice.m11()), std::abs(toDevice.m22())) < 2)
        return false;
    const int ratio = ColumnRatio(painter);
    // The outline Qt itself fills for the stroke.
    return ratio != 0 && FillColumns(painter, ratio, QPainterPathStroker(pen).createStroke(path), pen.brush());
}

}  // namespace TextEffects
