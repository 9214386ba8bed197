#pragma once
// The seven text effects: outline, glow, double outline, double glow, gradient outline, fill
// only and outline only. Fields are public: the renderer and the text-art element configure a
// strategy by setting them, and a strategy has no state beyond them.

#include "textfx/ITextStrategy.h"

namespace TextEffects {

class TextOutlineStrategy : public DuplicableStrategy<TextOutlineStrategy, TextImplGetHeight> {
public:
    // thickness (2) comes from TextImplGetHeight
    GlyphFill fill;
    ARGB outlineColor = 0xFF000000;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
};

// With an opaque glow colour this looks like one outline of the widest stroke; the softness of
// a translucent glow comes only from the strokes piling up next to the glyph edge.
class TextGlowStrategy : public DuplicableStrategy<TextGlowStrategy, TextImplGetHeight> {
public:
    GlyphFill fill;
    ARGB glowColor = 0xFF000000;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
};

class TextDblOutlineStrategy : public DuplicableStrategy<TextDblOutlineStrategy, TextStrategyBase> {
public:
    GlyphFill fill;
    ARGB innerColor = 0xFF000000;
    ARGB outerColor = 0xFF000000;
    int thickness1 = 2;
    int thickness2 = 2;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
    int MeasureMargin() const override { return thickness1 + thickness2; }
};

class TextDblGlowStrategy : public DuplicableStrategy<TextDblGlowStrategy, TextStrategyBase> {
public:
    GlyphFill fill;
    ARGB outlineColor = 0xFF000000;
    ARGB glowColor = 0xFF000000;
    int thickness1 = 2;
    int thickness2 = 2;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
    int MeasureMargin() const override { return thickness1 + thickness2; }
};

class TextGradOutlineStrategy : public DuplicableStrategy<TextGradOutlineStrategy, TextImplGetHeight> {
public:
    GlyphFill fill;
    ARGB gradColor1 = 0xFF000000;  // next to the glyphs; always opaque
    ARGB gradColor2 = 0xFF000000;  // at the outside; always opaque

    // The gradient colours are stored opaque whatever alpha they come with.
    void SetGradColors(ARGB color1, ARGB color2);

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
};

class TextNoOutlineStrategy : public DuplicableStrategy<TextNoOutlineStrategy, TextStrategyBase> {
public:
    GlyphFill fill;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
    int MeasureMargin() const override { return 0; }
};

// Never fills: the glyph interior shows what lies beneath. The only stroke in the engine that
// may keep the default miter join.
class TextOnlyOutlineStrategy : public DuplicableStrategy<TextOnlyOutlineStrategy, TextImplGetHeight> {
public:
    ARGB outlineColor = 0xFF000000;
    bool roundJoin = false;

protected:
    bool DrawPath(Graphics* g, const QPainterPath& path) override;
};

// Forces an ARGB colour's alpha byte to 0xFF.
constexpr ARGB OpaqueArgb(ARGB c) { return (c & 0x00FFFFFFu) | 0xFF000000u; }

}  // namespace TextEffects
