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
#include <variant>

namespace TextEffects {

class Graphics;

// What to lay out and where, in one of four forms: a font family and a string format, or a
// LOGFONT laid out as the device-context text calls do; at a point or in a rectangle (see
// GlyphPath.h). The request holds copies of all it names, so it can be kept and moved about.
struct GlyphRequest {
    enum Form { FamilyInRect, FamilyAtPoint, LogFontInRect, LogFontAtPoint };

    Form form = LogFontAtPoint;
    std::optional<FontFamily> family;  // none builds nothing
    int fontStyle = 0;
    int fontSize = 0;
    std::optional<StringFormat> format;  // none: the default format
    LogFont logFont;
    QString text;
    QRect layout;  // the point forms use only x and y

    static GlyphRequest InRect(const FontFamily* family, int fontStyle, int fontSize, const QString& text, QRect layout,
                               const StringFormat* format);
    static GlyphRequest AtPoint(const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                                QPoint origin, const StringFormat* format);
    static GlyphRequest InRectLogFont(const LogFont& font, const QString& text, QRect layout);
    static GlyphRequest AtPointLogFont(const LogFont& font, const QString& text, int x, int y);

    int X() const { return layout.x(); }
    int Y() const { return layout.y(); }
    // The same request with its origin moved; a rectangle keeps its size.
    GlyphRequest MovedBy(int dx, int dy) const;
    std::optional<QPainterPath> Build() const;
    // The control-point rectangle of what Build gives, without building it where that can be
    // avoided.
    std::optional<QRectF> Bounds() const;
};

// How a measure takes the outline's extent (see GlyphPath.h): how far it reaches right and down
// from the request's origin, or its own width and height less the origin.
enum class MeasureRule { FromOrigin, MinMax };

// What the glyphs are filled with: a solid colour, or a brush (the text-art element's gradient).
// A copy is a fill of its own, so a duplicated strategy never shares a brush. (Its moves are
// those of a colour and of a QBrush, which cannot throw; the checker cannot see through the
// variant's assignment.)
class GlyphFill {  // NOLINT(bugprone-exception-escape)
public:
    GlyphFill(ARGB color = 0xFF000000) : m_fill(color) {}
    GlyphFill(const QBrush& brush) : m_fill(brush) {}

    bool IsSolid() const { return std::holds_alternative<ARGB>(m_fill); }
    // The solid colour; transparent for a brush.
    ARGB Color() const { return IsSolid() ? std::get<ARGB>(m_fill) : 0; }
    // The result of the fill, as the draw operations report it.
    bool Paint(Graphics* g, const QPainterPath& path) const;

private:
    std::variant<ARGB, QBrush> m_fill;
};

class ITextStrategy {
public:
    virtual ~ITextStrategy() = default;
    virtual std::unique_ptr<ITextStrategy> Duplicate() const = 0;

    // True when the effect's final fill succeeded; false, drawing nothing, when the request
    // builds no outline.
    virtual bool Draw(Graphics* g, const GlyphRequest& request) = 0;
    // Where the outline starts and how far the text and its effect reach, in pixels; nothing for
    // text without an outline, a missing graphics or a page unit without a size.
    virtual std::optional<PathExtent> Measure(Graphics* g, const GlyphRequest& request, MeasureRule rule) const = 0;
};

// The common body of the strategies: drawing builds the request's path once and hands it to
// DrawPath; measuring follows one rule with a class-specific margin.
class TextStrategyBase : public ITextStrategy {
public:
    bool Draw(Graphics* g, const GlyphRequest& request) override;
    std::optional<PathExtent> Measure(Graphics* g, const GlyphRequest& request, MeasureRule rule) const override;

protected:
    virtual bool DrawPath(Graphics* g, const QPainterPath& path) = 0;
    // Added once to width and height, in page units.
    virtual int MeasureMargin() const = 0;
};

// Measuring with a single thickness as the margin.
class TextImplGetHeight : public TextStrategyBase {
public:
    int thickness = 2;

protected:
    int MeasureMargin() const override { return thickness; }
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

}  // namespace TextEffects
