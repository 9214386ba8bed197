#include "textfx/Graphics.h"

#include "textfx/ColumnFill.h"
#include "textfx/StrokeLayer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace TextEffects {

namespace {
// The round strokes the painter draws for one graphics object on a device scaled a little more
// one way than the other (a card printed or exported onto its paper): a design's own, which cost
// it a few milliseconds each. Beyond any of these bounds, or along an outline reaching farther
// than the device's own size beyond it, the stroke layer takes them, as it takes round strokes
// everywhere else: a damaged design's hundreds of wide strokes, strokes along the outline of a
// thousand letters, or along an underline a million pixels long, would take the painter minutes.
// The last two bounds hold for miter-joined strokes as well.
constexpr int kMaxPainterStrokes = 64;
constexpr double kMaxPainterStrokeWidth = 32;  // in the painter's own pixels (card pixels)
constexpr int kMaxPainterStrokeElements = 4096;
// How much more one way than the other such a device may be scaled: a card's 550 by 350 pixels
// onto 140 by 90 mm is scaled 1 % more down than across.
constexpr double kMaxScaleRatio = 1.02;

// The scale of round strokes on the device: the geometric mean of how much the transform
// stretches along its two axes.
double MeanScale(const QTransform& t) { return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())); }

// Whether the transform stretches all directions alike, give or take kMaxScaleRatio: the two
// singular values of its linear part.
bool NearlyConformal(const QTransform& t)
{
    const double sum = t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22();
    const double det = t.m11() * t.m22() - t.m12() * t.m21();
    const double root = std::sqrt(std::max(sum * sum - 4 * det * det, 0.0));
    const double small = std::sqrt((sum - root) / 2), large = std::sqrt((sum + root) / 2);
    return small > 0 && large <= small * kMaxScaleRatio;
}
}  // namespace

double PageUnitFactor(Unit unit, double dpi)
{
    switch (unit) {
    case UnitDisplay:
    case UnitPixel: return 1.0;
    case UnitPoint: return dpi * 0.013888889;
    case UnitInch: return dpi;
    case UnitDocument: return dpi * 0.0033333334;
    case UnitMillimeter: return dpi * 0.03937008;
    case UnitWorld: break;
    }
    return 0.0;
}

Graphics::Graphics() = default;

Graphics::Graphics(QPainter* painter) : m_painter(painter)
{
    if (m_painter && m_painter->isActive()) {
        m_painter->save();
        // Set only where save() ran, so the destructor's restore() stays balanced. A painter that
        // is not active is kept, but its state is left alone.
        m_restorePainter = true;
        ApplyHints();
    }
}

// A null image, or a begin() that fails, leaves m_painter null; IsValid() is then false and
// drawing calls report failure.
Graphics::Graphics(QImage* image)
{
    if (image && !image->isNull()) {
        m_ownPainter = std::make_unique<QPainter>();
        if (m_ownPainter->begin(image)) {
            m_painter = m_ownPainter.get();
            ApplyHints();
        }
    }
}

Graphics::~Graphics()
{
    // Waiting strokes need a painter that is still active, so they go out before the restore and
    // the end below.
    Flush();
    // The painter's owner may have ended it in the meantime, and then there is no state left to
    // restore.
    if (m_restorePainter && m_painter->isActive())
        m_painter->restore();
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
}

bool Graphics::IsValid() const { return m_painter && m_painter->isActive(); }

void Graphics::ApplyHints()
{
    if (!IsValid())
        return;
    // GDI+ antialiases only in the two named modes; the defaults draw aliased edges.
    const bool aa = m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality;
    m_painter->setRenderHint(QPainter::Antialiasing, aa);
    const bool smoothImages = m_interpolation != InterpolationModeNearestNeighbor &&
                              m_interpolation != InterpolationModeLowQuality &&
                              m_interpolation != InterpolationModeDefault;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smoothImages);
    m_painter->setCompositionMode(m_compositingMode == CompositingModeSourceCopy
                                      ? QPainter::CompositionMode_Source
                                      : QPainter::CompositionMode_SourceOver);
}

void Graphics::SetSmoothingMode(SmoothingMode mode)
{
    m_smoothing = mode;
    ApplyHints();
}

void Graphics::SetInterpolationMode(InterpolationMode mode)
{
    m_interpolation = mode;
    ApplyHints();
}

void Graphics::SetCompositingMode(CompositingMode mode)
{
    m_compositingMode = mode;
    ApplyHints();
}

void Graphics::CopySettingsFrom(const Graphics& other)
{
    // Members are set directly, so the hints are applied once at the end and not once per setting.
    m_compositingMode = other.m_compositingMode;
    m_compositingQuality = other.m_compositingQuality;
    m_interpolation = other.m_interpolation;
    m_smoothing = other.m_smoothing;
    m_textHint = other.m_textHint;
    m_pageUnit = other.m_pageUnit;
    m_pageScale = other.m_pageScale;
    ApplyHints();
}

QTransform Graphics::PageTransform() const
{
    double fx = PageUnitFactor(m_pageUnit, m_dpiX);
    double fy = PageUnitFactor(m_pageUnit, m_dpiY);
    // A factor of 0, as UnitWorld gives, would collapse the drawing to nothing, so such units draw
    // at one pixel per unit.
    if (fx <= 0.0 || fy <= 0.0)
        fx = fy = 1.0;
    return QTransform::fromScale(fx * m_pageScale, fy * m_pageScale);
}

QPointF Graphics::WholeDevicePixelMove(QPointF move) const
{
    if (!IsValid())
        return move;
    // Qt applies the left factor first: page units to pixels, then the painter's own transform.
    const QTransform toDevice = PageTransform() * m_painter->deviceTransform();
    // Rotation, shear or a mirrored axis has no simple step per axis, so the move is returned
    // unchanged.
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
        return move;
    // With a scale of 1.5 a move of 1 is 1.5 device pixels, rounds to 2 and comes back as 1.3333
    // page units.
    return {std::round(move.x() * toDevice.m11()) / toDevice.m11(),
            std::round(move.y() * toDevice.m22()) / toDevice.m22()};
}

// After a true result EndDraw must follow, or the saved painter state and the page scale stay in
// place.
bool Graphics::BeginDraw()
{
    if (!IsValid())
        return false;
    // Others draw on a shared painter between our calls (the device context sets its own hints
    // for every shape), so the hints are put back before each of ours.
    ApplyHints();
    const QTransform page = PageTransform();
    m_pageTransformed = !page.isIdentity();
    if (m_pageTransformed) {
        m_painter->save();
        // The true combines the page scale with the painter's transform instead of replacing it.
        m_painter->setTransform(page, true);
    }
    return true;
}

void Graphics::EndDraw()
{
    if (m_pageTransformed)
        m_painter->restore();
    m_pageTransformed = false;
}

void Graphics::Flush()
{
    if (m_strokes && !m_strokes->IsEmpty() && IsValid())
        m_strokes->FlushTo(*m_painter);
}

bool Graphics::CanLayerStroke(const QPainterPath& path, float width, bool roundJoin, QTransform* toDevice) const
{
    // Only antialiased strokes on a raster surface, composed source-over, with nothing but a move
    // or a scale between page units and device pixels.
    if (m_compositingMode != CompositingModeSourceOver ||
        !(m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality))
        return false;
    QPaintEngine* engine = m_painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    *toDevice = PageTransform() * m_painter->deviceTransform();
    // The layer's joins are round: a miter-joined stroke is the painter's, however wide, unless
    // its outline is so long that it would take it seconds, and then its corners round off.
    if (!roundJoin)
        return TooLongForThePainter(path, *toDevice);
    // A uniform scale (a card printed at 300 or 600 dpi) maps round strokes onto round strokes.
    if (IsUniform(*toDevice))
        return true;
    // Elsewhere a round pen is a little elliptical, which the layer draws as round strokes of
    // the mean scale, less than a percent of their width apart: only strokes that the painter's
    // own exact ones would take too long for.
    const bool costly = m_painterStrokes >= kMaxPainterStrokes ||
                        width * PageTransform().m11() > kMaxPainterStrokeWidth || TooLongForThePainter(path, *toDevice);
    return costly && NearlyConformal(*toDevice);
}

bool Graphics::TooLongForThePainter(const QPainterPath& path, const QTransform& toDevice) const
{
    const QPaintDevice* device = m_painter->device();
    const double w = device->width(), h = device->height();
    return path.elementCount() > kMaxPainterStrokeElements ||
           !QRectF(-w, -h, 3 * w, 3 * h).contains(toDevice.mapRect(path.controlPointRect()));
}

bool Graphics::IsUniform(const QTransform& toDevice)
{
    return toDevice.type() <= QTransform::TxTranslate ||
           (toDevice.type() == QTransform::TxScale && toDevice.m11() > 0 && toDevice.m11() == toDevice.m22());
}

bool Graphics::LayerStroke(const QPainterPath& path, ARGB color, float width, bool roundJoin, bool soft)
{
    QTransform toDevice;
    if (!CanLayerStroke(path, width, roundJoin, &toDevice))
        return false;
    // The strokes of a stack follow one outline: it is put onto the device and looked at once.
    if (toDevice != m_mappedTransform || !StrokeLayer::SameOutline(path, m_mappedPath)) {
        m_mappedPath = path;
        m_mappedTransform = toDevice;
        m_devicePath = toDevice.map(path);
        m_deviceAccepted = StrokeLayer::Accepts(m_devicePath);
    }
    if (!m_deviceAccepted)
        return false;
    if (!m_strokes) {
        const QPaintDevice* device = m_painter->device();
        m_strokes = std::make_unique<StrokeLayer>(QRect(0, 0, device->width(), device->height()));
    }
    // The painter's own pixel in device pixels: what remains of the scale to the device once the
    // page unit's is taken away (the page unit's is positive and uniform).
    const double scale = IsUniform(toDevice) ? toDevice.m11() : MeanScale(toDevice);
    const float pixel = soft ? float(scale / PageTransform().m11()) : 1.0f;
    m_strokes->Add(m_devicePath, color, width * float(scale), pixel);
    return true;
}

bool Graphics::StrokeSoftPath(const QPainterPath& path, ARGB color, float width)
{
    if (IsValid() && !(ArgbAlpha(color) == 0 && m_compositingMode == CompositingModeSourceOver) &&
        LayerStroke(path, color, width, true, true))
        return true;
    return StrokePath(path, color, width, true);
}

bool Graphics::StrokePath(const QPainterPath& path, ARGB color, float width, bool roundJoin)
{
    // Under source-over a fully transparent pen changes no pixel; the shadow masks draw such
    // strokes on every paint, so skipping them saves a whole stroke each.
    if (ArgbAlpha(color) == 0 && m_compositingMode == CompositingModeSourceOver)
        return IsValid();
    if (!IsValid())
        return false;
    if (LayerStroke(path, color, width, roundJoin, false))
        return true;
    Flush();
    if (!BeginDraw())
        return false;
    QPen pen(ColorFromArgb(color));
    // A width of 0 is a one-pixel line in both worlds.
    pen.setWidthF(width > 0.0f ? width : 0.0);
    pen.setCapStyle(Qt::FlatCap);
    if (roundJoin) {
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // The default join bevels a miter longer than ten pen widths.
        pen.setJoinStyle(Qt::SvgMiterJoin);
        pen.setMiterLimit(10.0);
    }
    if (!StrokeInColumns(*m_painter, path, pen))
        m_painter->strokePath(path, pen);
    EndDraw();
    ++m_painterStrokes;
    return true;
}

bool Graphics::FillPath(const QPainterPath& path, const QBrush& brush)
{
    if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 0 &&
        m_compositingMode == CompositingModeSourceOver)
        return IsValid();
    Flush();
    if (!BeginDraw())
        return false;
    if (!FillInColumns(*m_painter, path, brush))
        m_painter->fillPath(path, brush);
    EndDraw();
    return true;
}

bool Graphics::DrawImage(const QImage& image, int x, int y, int width, int height)
{
    if (image.isNull())
        return false;
    Flush();
    if (!BeginDraw())
        return false;
    // The target rectangle is in page units, and the image is stretched to fill it.
    m_painter->drawImage(QRect(x, y, width, height), image);
    EndDraw();
    return true;
}

}  // namespace TextEffects
