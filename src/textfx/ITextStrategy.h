#pragma once
// A text strategy turns a string into glyph outlines and paints them with one effect, or
// measures the room that effect needs.
//
// Every effect is built from the same three things: the glyph path, strokes along it with round
// joins, and a fill of it. Strokes always come before the fill, so the fill covers the inner
// half of each stroke and an outline of width w shows w/2 outside the glyph edge.

#include "platform/Color.h"
#include "platform/LogFont.h"
#include "textfx/GlyphPath.h"

#include <QBrush>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

namespace TextEffects {

class Graphics;

class ITextStrategy {
public:
    virtual ~ITextStrategy() = default;
    virtual std::unique_ptr<ITextStrategy> Duplicate() const = 0;

    virtual bool DrawInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                            QRect layout, const StringFormat* format) = 0;
    virtual bool DrawAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                             QPoint origin, const StringFormat* format) = 0;
    virtual bool DrawInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout) = 0;
    virtual bool DrawAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y) = 0;

    // width and height are inputs too: they receive the origin before the extent is taken.
    // startX and startY may be null.
    virtual bool MeasureInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                               QRect layout, const StringFormat* format, float* startX, float* startY, float* width,
                               float* height) = 0;
    virtual bool MeasureAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                QPoint origin, const StringFormat* format, float* startX, float* startY, float* width,
                                float* height) = 0;
    virtual bool MeasureInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                      float* startX, float* startY, float* width, float* height) = 0;
    virtual bool MeasureAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                       float* startX, float* startY, float* width, float* height) = 0;
    virtual bool MeasureExtentInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                            float* startX, float* startY, float* width, float* height) = 0;
    virtual bool MeasureExtentAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                             float* startX, float* startY, float* width, float* height) = 0;
};

// One draw or measure call, whichever of the four forms it came in. The renderer moves a
// request by the shadow offset and hands it to the shadow strategies in the caller's form.
struct GlyphRequest {
    enum Form { FamilyInRect, FamilyAtPoint, LogFontInRect, LogFontAtPoint };

    Form form = LogFontAtPoint;
    const FontFamily* family = nullptr;
    int fontStyle = 0;
    int fontSize = 0;
    const StringFormat* format = nullptr;
    const LogFont* logFont = nullptr;
    const QString* text = nullptr;
    QRect layout;  // the point forms use only x and y

    static GlyphRequest InRect(const FontFamily* family, int fontStyle, int fontSize, const QString& text, QRect layout,
                               const StringFormat* format);
    static GlyphRequest AtPoint(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                QPoint origin, const StringFormat* format);
    static GlyphRequest InRectLogFont(const LogFont* font, const QString& text, QRect layout);
    static GlyphRequest AtPointLogFont(const LogFont* font, const QString& text, int x, int y);

    int X() const { return layout.x(); }
    int Y() const { return layout.y(); }
    // The same request with its origin moved; a rectangle keeps its size.
    GlyphRequest MovedBy(int dx, int dy) const;
    std::optional<QPainterPath> Build() const;
    // The control-point rectangle of what Build gives, without building it where that can be
    // avoided.
    std::optional<QRectF> Bounds() const;
};

// Calls the strategy's operation of the request's form.
bool DrawRequest(ITextStrategy& strategy, Graphics* g, const GlyphRequest& request);
// extent selects the MeasureExtent operations, which exist for the LOGFONT forms only.
bool MeasureRequest(ITextStrategy& strategy, Graphics* g, const GlyphRequest& request, bool extent, float* startX,
                    float* startY, float* width, float* height);

// The common body of the strategies: the four draw forms build a path and hand it to
// DrawGlyphs; the six measuring forms follow one rule with a class-specific margin.
class TextStrategyBase : public ITextStrategy {
public:
    bool DrawInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                    QRect layout, const StringFormat* format) override;
    bool DrawAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                     QPoint origin, const StringFormat* format) override;
    bool DrawInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout) override;
    bool DrawAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y) override;

    bool MeasureInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                       QRect layout, const StringFormat* format, float* startX, float* startY, float* width,
                       float* height) override;
    bool MeasureAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                        QPoint origin, const StringFormat* format, float* startX, float* startY, float* width,
                        float* height) override;
    bool MeasureInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout, float* startX,
                              float* startY, float* width, float* height) override;
    bool MeasureAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y, float* startX,
                               float* startY, float* width, float* height) override;
    bool MeasureExtentInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout, float* startX,
                                    float* startY, float* width, float* height) override;
    bool MeasureExtentAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y, float* startX,
                                     float* startY, float* width, float* height) override;

protected:
    // Draws the effect for one request. The default builds the path once and calls DrawPath.
    virtual bool DrawGlyphs(Graphics* g, const GlyphRequest& request);
    virtual bool DrawPath(Graphics* g, const QPainterPath& path) = 0;
    // Added once to width and height, in page units.
    virtual int MeasureMargin() const = 0;

    // The measuring rule itself; extent selects the min-max extent over the extent from origin.
    bool Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY, float* width,
                 float* height) const;
};

// Measuring with a single thickness as the margin.
class TextImplGetHeight : public TextStrategyBase {
public:
    int thickness = 2;

protected:
    int MeasureMargin() const override { return thickness; }
};

// A fill brush a strategy owns. Copying a strategy copies its brush, so that a duplicate never
// shares one with the strategy it was made from.
class OwnedBrush {
public:
    OwnedBrush() = default;
    OwnedBrush(const OwnedBrush& other) : m_brush(other.m_brush ? std::make_unique<QBrush>(*other.m_brush) : nullptr) {}
    OwnedBrush& operator=(const OwnedBrush& other)
    {
        if (this != &other)
            m_brush = other.m_brush ? std::make_unique<QBrush>(*other.m_brush) : nullptr;
        return *this;
    }
    OwnedBrush& operator=(std::unique_ptr<QBrush> brush)
    {
        m_brush = std::move(brush);
        return *this;
    }
    const QBrush* get() const { return m_brush.get(); }
    explicit operator bool() const { return m_brush != nullptr; }

private:
    std::unique_ptr<QBrush> m_brush;
};

// Duplicate for a strategy whose fields are all it is: a member-by-member copy.
template <class Derived, class Base>
class DuplicableStrategy : public Base {
public:
    std::unique_ptr<ITextStrategy> Duplicate() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The colour of the stroke of width w in a gradient outline whose widest stroke is max.
ARGB InterpolateColor(ARGB color1, ARGB color2, int max, int w);

// Helpers shared by the strategies.
bool StrokeRound(Graphics* g, const QPainterPath& path, ARGB color, int width);
// A round stroke of a soft stack (see Graphics::StrokeSoftPath).
bool StrokeSoft(Graphics* g, const QPainterPath& path, ARGB color, int width);
bool FillGlyphs(Graphics* g, const QPainterPath& path, bool useTextColor, ARGB textColor, const QBrush* brush);

}  // namespace TextEffects
