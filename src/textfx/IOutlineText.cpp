/*
 * Chooses how outlined text is painted and measures the result. An effect setter builds one
 * strategy object, filled with its colours and widths, and puts it in textStrategy in place of the
 * former one, so no setting carries over from an earlier effect. The draw and measure calls pack
 * their text and layout arguments into a GlyphRequest and hand it on to Draw or Measure, which
 * keeps the four layout forms down to one path each. MeasureWithShadow runs the same request
 * through a text strategy and a shadow strategy and reports one size for both.
 */
#include "textfx/IOutlineText.h"

#include "textfx/Graphics.h"
#include "textfx/TextStrategies.h"

namespace TextEffects {

namespace {

// The brush form fills with the brush, the colour form with the colour.
template <typename S>
void SetFill(S& s, std::unique_ptr<QBrush> fill)
{
    // The flag records which fill was chosen, so it has to change together with the member it
    // refers to. A null brush still leaves useTextColor false.
    s.brush = std::move(fill);
    s.useTextColor = false;
}

// Overload resolution on the second argument picks between the two forms, so a strategy type used
// with them needs the members brush, textColor and useTextColor.
template <typename S>
void SetFill(S& s, ARGB textColor)
{
    s.textColor = textColor;
    s.useTextColor = true;
}

// Fill is either an owning brush pointer or a colour. It is taken by value and moved on, because
// the brush pointer cannot be copied; for a colour the move is a plain copy.
template <typename Fill>
std::unique_ptr<ITextStrategy> MakeGlow(Fill fill, ARGB glowColor, int thickness)
{
    auto s = std::make_unique<TextGlowStrategy>();
    SetFill(*s, std::move(fill));
    s->thickness = thickness;
    s->glowColor = glowColor;
    return s;
}

template <typename Fill>
std::unique_ptr<ITextStrategy> MakeOutline(Fill fill, ARGB outlineColor, int thickness)
{
    auto s = std::make_unique<TextOutlineStrategy>();
    SetFill(*s, std::move(fill));
    s->outlineColor = outlineColor;
    s->thickness = thickness;
    return s;
}

// The two colours share a type, and so do the two thicknesses, so a swapped pair would still
// compile. The order has to match the callers below: inner before outer, t1 before t2.
template <typename Fill>
std::unique_ptr<ITextStrategy> MakeDoubleOutline(Fill fill, ARGB inner, ARGB outer, int t1, int t2)
{
    auto s = std::make_unique<TextDblOutlineStrategy>();
    SetFill(*s, std::move(fill));
    s->innerColor = inner;
    s->outerColor = outer;
    s->thickness1 = t1;
    s->thickness2 = t2;
    return s;
}

// Same shape as the double outline, but the first colour is the outline's and the second the
// glow's.
template <typename Fill>
std::unique_ptr<ITextStrategy> MakeDoubleGlow(Fill fill, ARGB outline, ARGB glow, int t1, int t2)
{
    auto s = std::make_unique<TextDblGlowStrategy>();
    SetFill(*s, std::move(fill));
    s->outlineColor = outline;
    s->glowColor = glow;
    s->thickness1 = t1;
    s->thickness2 = t2;
    return s;
}

// The colours go in through SetGradColors, where the other factories assign their colours to
// members directly.
template <typename Fill>
std::unique_ptr<ITextStrategy> MakeGradientOutline(Fill fill, ARGB color1, ARGB color2, int thickness)
{
    auto s = std::make_unique<TextGradOutlineStrategy>();
    SetFill(*s, std::move(fill));
    s->SetGradColors(color1, color2);
    s->thickness = thickness;
    return s;
}

template <typename Fill>
std::unique_ptr<ITextStrategy> MakeFillOnly(Fill fill)
{
    auto s = std::make_unique<TextNoOutlineStrategy>();
    SetFill(*s, std::move(fill));
    return s;
}

}  // namespace

// The strategy takes over the brush, leaving the caller's pointer empty. The new strategy is
// complete before the assignment drops the old one, so an exception while building it leaves the
// former effect in place.
void OutlineTextBase::SetGlow(std::unique_ptr<QBrush> fill, ARGB glowColor, int thickness)
{
    textStrategy = MakeGlow(std::move(fill), glowColor, thickness);
}

void OutlineTextBase::SetGlow(ARGB textColor, ARGB glowColor, int thickness)
{
    textStrategy = MakeGlow(textColor, glowColor, thickness);
}

void OutlineTextBase::SetOutline(std::unique_ptr<QBrush> fill, ARGB outlineColor, int thickness)
{
    textStrategy = MakeOutline(std::move(fill), outlineColor, thickness);
}

void OutlineTextBase::SetOutline(ARGB textColor, ARGB outlineColor, int thickness)
{
    textStrategy = MakeOutline(textColor, outlineColor, thickness);
}

void OutlineTextBase::SetDoubleOutline(std::unique_ptr<QBrush> fill, ARGB innerColor, ARGB outerColor, int thickness1,
                                       int thickness2)
{
    textStrategy = MakeDoubleOutline(std::move(fill), innerColor, outerColor, thickness1, thickness2);
}

void OutlineTextBase::SetDoubleOutline(ARGB textColor, ARGB innerColor, ARGB outerColor, int thickness1, int thickness2)
{
    textStrategy = MakeDoubleOutline(textColor, innerColor, outerColor, thickness1, thickness2);
}

void OutlineTextBase::SetDoubleGlow(std::unique_ptr<QBrush> fill, ARGB outlineColor, ARGB glowColor, int thickness1,
                                    int thickness2)
{
    textStrategy = MakeDoubleGlow(std::move(fill), outlineColor, glowColor, thickness1, thickness2);
}

void OutlineTextBase::SetDoubleGlow(ARGB textColor, ARGB outlineColor, ARGB glowColor, int thickness1, int thickness2)
{
    textStrategy = MakeDoubleGlow(textColor, outlineColor, glowColor, thickness1, thickness2);
}

void OutlineTextBase::SetGradientOutline(std::unique_ptr<QBrush> fill, ARGB color1, ARGB color2, int thickness)
{
    textStrategy = MakeGradientOutline(std::move(fill), color1, color2, thickness);
}

void OutlineTextBase::SetGradientOutline(ARGB textColor, ARGB color1, ARGB color2, int thickness)
{
    textStrategy = MakeGradientOutline(textColor, color1, color2, thickness);
}

void OutlineTextBase::SetFillOnly(std::unique_ptr<QBrush> fill) { textStrategy = MakeFillOnly(std::move(fill)); }

void OutlineTextBase::SetFillOnly(ARGB textColor) { textStrategy = MakeFillOnly(textColor); }

// Takes no fill at all, so it bypasses the templates and SetFill. It is also the one setter here
// that lets the caller choose the join.
void OutlineTextBase::SetOutlineOnly(ARGB outlineColor, int thickness, bool roundJoin)
{
    auto s = std::make_unique<TextOnlyOutlineStrategy>();
    s->outlineColor = outlineColor;
    s->thickness = thickness;
    s->roundJoin = roundJoin;
    textStrategy = std::move(s);
}

// Leaves textStrategy empty until one of the setters above is called again.
void OutlineTextBase::ClearTextEffect() { textStrategy.reset(); }

bool OutlineTextBase::DrawInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                 const QString& text, QRect layout, const StringFormat* format)
{
    return Draw(g, GlyphRequest::InRect(family, fontStyle, fontSize, text, layout, format));
}

bool OutlineTextBase::DrawAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                  const QString& text, QPoint origin, const StringFormat* format)
{
    return Draw(g, GlyphRequest::AtPoint(family, fontStyle, fontSize, text, origin, format));
}

// The LOGFONT forms take no separate style, size or string format, only the font description and
// the place.
bool OutlineTextBase::DrawInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout)
{
    return Draw(g, GlyphRequest::InRectLogFont(font, text, layout));
}

bool OutlineTextBase::DrawAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y)
{
    return Draw(g, GlyphRequest::AtPointLogFont(font, text, x, y));
}

// The false passed to Measure is its extent flag. The family forms and the plain LOGFONT forms
// pass false; the MeasureExtent forms pass true.
bool OutlineTextBase::MeasureInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                    const QString& text, QRect layout, const StringFormat* format, float* startX,
                                    float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRect(family, fontStyle, fontSize, text, layout, format), false, startX, startY,
                   width, height);
}

bool OutlineTextBase::MeasureAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize,
                                     const QString& text, QPoint origin, const StringFormat* format, float* startX,
                                     float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPoint(family, fontStyle, fontSize, text, origin, format), false, startX, startY,
                   width, height);
}

bool OutlineTextBase::MeasureInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                           float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRectLogFont(font, text, layout), false, startX, startY, width, height);
}

bool OutlineTextBase::MeasureAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                            float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPointLogFont(font, text, x, y), false, startX, startY, width, height);
}

// Builds the same request as MeasureInRectLogFont and differs only in the extent flag, so a change
// to one request belongs in the other too.
bool OutlineTextBase::MeasureExtentInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                                 float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::InRectLogFont(font, text, layout), true, startX, startY, width, height);
}

bool OutlineTextBase::MeasureExtentAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                                  float* startX, float* startY, float* width, float* height)
{
    return Measure(g, GlyphRequest::AtPointLogFont(font, text, x, y), true, startX, startY, width, height);
}

// Either strategy may be null and then counts as 0 by 0. On failure width and height are left
// unwritten, though startX and startY may already have been passed to the text's measurement.
bool OutlineTextBase::MeasureWithShadow(ITextStrategy* text, ITextStrategy* shadow, bool shadowEnabled, int offsetX,
                                        int offsetY, Graphics* g, const GlyphRequest& request, bool extent,
                                        float* startX, float* startY, float* width, float* height)
{
    // Checked before anything is measured, since both are written without a further test at the
    // end.
    if (!width || !height)
        return false;
    float w1 = 0, h1 = 0;
    // With no text strategy, startX and startY are not written here.
    if (text && !MeasureRequest(*text, g, request, extent, startX, startY, &w1, &h1))
        return false;

    float w2 = 0, h2 = 0;
    // A shadow that is asked for but cannot be measured fails the whole call, even when the text
    // was measured.
    if (shadowEnabled && shadow) {
        // Measured at the text's own origin; startX and startY always describe the text.
        if (!MeasureRequest(*shadow, g, request, extent, nullptr, nullptr, &w2, &h2))
            return false;
        // The offset is in page units and is turned into pixels before it widens the shadow's
        // size. An offset of 10 in UnitPoint at 96 dpi adds about 13.3, in UnitInch 960; display
        // and pixel units have a factor of 1 and add it as it is.
        switch (g->GetPageUnit()) {
        case UnitDisplay:
        case UnitPixel:
            w2 += float(offsetX);
            h2 += float(offsetY);
            break;
        case UnitPoint:
        case UnitInch:
        case UnitDocument:
        case UnitMillimeter:
            w2 += float(offsetX * PageUnitFactor(g->GetPageUnit(), g->GetDpiX()));
            h2 += float(offsetY * PageUnitFactor(g->GetPageUnit(), g->GetDpiY()));
            break;
        // A world unit has no fixed size, so no offset is added.
        case UnitWorld: break;
        }
    }

    // The size is picked as a pair. Text of 100 by 40 with a shadow of the same size offset by 3
    // and 3 gives 103 by 43; without a shadow w2 and h2 are still 0 and the text's own size is
    // reported.
    if (w1 <= w2 && h1 <= h2) {
        *width = w2;
        *height = h2;
    } else {
        *width = w1;
        *height = h1;
    }
    return true;
}

}  // namespace TextEffects
