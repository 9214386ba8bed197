#pragma once
// The drawing surface of the text-effects engine.
//
// The engine was laid out around a retained "graphics" object that knows its page unit and
// its resolution, because measuring converts page units to pixels with that resolution. QPainter
// has neither notion, so this small object carries them next to the painter and applies the
// page unit as a scale whenever it strokes, fills or draws an image.
//
// Strokes, fills and images are the only primitives the strategies use; they are virtual so
// that a test can watch exactly which strokes an effect draws, in which order and width.

#include "platform/Color.h"

#include <QBrush>
#include <QPainterPath>
#include <QTransform>
#include <memory>

class QImage;
class QPainter;

namespace TextEffects {

class StrokeLayer;

enum Unit : int {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

enum SmoothingMode : int {
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

enum InterpolationMode : int {
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

enum CompositingMode : int {
    CompositingModeSourceOver = 0,
    CompositingModeSourceCopy = 1,
};

enum CompositingQuality : int {
    CompositingQualityDefault = 0,
    CompositingQualityHighSpeed = 1,
    CompositingQualityHighQuality = 2,
    CompositingQualityGammaCorrected = 3,
    CompositingQualityAssumeLinear = 4,
};

enum TextRenderingHint : int {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

// Pixels per page unit at the given resolution; 0 for a unit that has no fixed size
// (UnitWorld) or is unknown, which makes measuring fail.
double PageUnitFactor(Unit unit, double dpi);

class Graphics {
public:
    // Draws through a painter someone else owns. The painter's state is saved here and restored
    // when this object goes, so render hints set on the graphics never leak into the caller.
    explicit Graphics(QPainter* painter);
    // Opens a painter of its own on the image; the image must outlive this object.
    explicit Graphics(QImage* image);
    virtual ~Graphics();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    QPainter* Painter() const { return m_painter; }
    bool IsValid() const;

    Unit GetPageUnit() const { return m_pageUnit; }
    void SetPageUnit(Unit unit) { m_pageUnit = unit; }
    float GetPageScale() const { return m_pageScale; }
    void SetPageScale(float scale) { m_pageScale = scale; }
    float GetDpiX() const { return m_dpiX; }
    float GetDpiY() const { return m_dpiY; }
    void SetDpi(float dpiX, float dpiY)
    {
        m_dpiX = dpiX;
        m_dpiY = dpiY;
    }

    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    void SetSmoothingMode(SmoothingMode mode);
    InterpolationMode GetInterpolationMode() const { return m_interpolation; }
    void SetInterpolationMode(InterpolationMode mode);
    CompositingMode GetCompositingMode() const { return m_compositingMode; }
    void SetCompositingMode(CompositingMode mode);
    CompositingQuality GetCompositingQuality() const { return m_compositingQuality; }
    void SetCompositingQuality(CompositingQuality quality) { m_compositingQuality = quality; }
    TextRenderingHint GetTextRenderingHint() const { return m_textHint; }
    void SetTextRenderingHint(TextRenderingHint hint) { m_textHint = hint; }

    // Takes over compositing, quality, interpolation, smoothing, text hint, page unit and scale:
    // what a scratch surface needs to draw exactly like the surface it stands in for.
    void CopySettingsFrom(const Graphics& other);

    // Page units to device pixels (the painter's own transform comes on top).
    QTransform PageTransform() const;
    // The move in page units nearest to `move` that shifts by whole device pixels, where the
    // device is only moved or uniformly scaled against the page; else `move` itself. Copies of
    // one outline moved so share the stroke layer's distance field.
    QPointF WholeDevicePixelMove(QPointF move) const;

    // A pen of the colour and width in page units; round joins or the default miter join (round
    // along an outline too long for the painter's miters: see Graphics.cpp).
    virtual bool StrokePath(const QPainterPath& path, ARGB color, float width, bool roundJoin);
    // A round-joined stroke of a stack whose overlap makes a soft edge (a diffused shadow's
    // strokes, one pixel wider each). On a device finer than the painter's own pixels (a card
    // printed at 300 dpi) the stack is drawn as it looks in those pixels, scaled: each edge
    // fades over one of them and the stack is smoothed over one of them (StrokeLayer::Add).
    // Plain strokes there, their crisp edges three device pixels apart, would step in flat
    // bands, with bright lines where the stack thins out. At the painter's own resolution (a
    // 96 dpi card) it is a plain stroke, as it is wherever the stroke layer cannot take it.
    bool StrokeSoftPath(const QPainterPath& path, ARGB color, float width);
    virtual bool FillPath(const QPainterPath& path, const QBrush& brush);
    virtual bool DrawImage(const QImage& image, int x, int y, int width, int height);
    // Draws the strokes still waiting to be composed (see StrokeLayer). Every other drawing call
    // does this first, and so does the destructor; call it before anyone else draws with the
    // same painter.
    void Flush();

protected:
    // For test doubles that record without drawing.
    Graphics();

private:
    void ApplyHints();
    bool BeginDraw();
    void EndDraw();

    // Whether a stroke can go through the stroke layer, and the transform to device pixels.
    bool CanLayerStroke(const QPainterPath& path, float width, bool roundJoin, QTransform* toDevice) const;
    // Whether the outline is too long for the painter to stroke: see kMaxPainterStrokes.
    bool TooLongForThePainter(const QPainterPath& path, const QTransform& toDevice) const;
    static bool IsUniform(const QTransform& toDevice);
    // Hands a stroke to the stroke layer, soft (StrokeSoftPath) or plain; false when the layer
    // cannot take it.
    bool LayerStroke(const QPainterPath& path, ARGB color, float width, bool roundJoin, bool soft);

    std::unique_ptr<QPainter> m_ownPainter;
    std::unique_ptr<StrokeLayer> m_strokes;
    QPainter* m_painter = nullptr;
    bool m_restorePainter = false;
    bool m_pageTransformed = false;
    int m_painterStrokes = 0;
    // The last outline a stroke went to the layer along, and it on the device.
    QPainterPath m_mappedPath;
    QTransform m_mappedTransform;
    QPainterPath m_devicePath;
    bool m_deviceAccepted = false;
    Unit m_pageUnit = UnitDisplay;
    float m_pageScale = 1.0f;
    float m_dpiX = 96.0f;
    float m_dpiY = 96.0f;
    SmoothingMode m_smoothing = SmoothingModeDefault;
    InterpolationMode m_interpolation = InterpolationModeDefault;
    CompositingMode m_compositingMode = CompositingModeSourceOver;
    CompositingQuality m_compositingQuality = CompositingQualityDefault;
    TextRenderingHint m_textHint = TextRenderingHintSystemDefault;
};

}  // namespace TextEffects
