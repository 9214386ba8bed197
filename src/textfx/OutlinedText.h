#pragma once
// Text art: one string drawn as glyph outlines with one of seven effects, an optional vertical
// gradient fill and an optional plain, diffused or extruded shadow.
//
// All settings live in the common properties record. Every paint turns them into a complete
// configuration of a renderer and draws through it, so the canvas, picture export and printing
// all show the same thing. The element keeps nothing of its own in a design file.

#include "model/FieldTextElement.h"
#include "textfx/OutlineText.h"

#include <QBrush>
#include <optional>

class OutlinedText : public FieldTextElement {
public:
    // The effect numbers, by their position in the text-art page's list; design files store
    // them, so the drawing stays bound to the number.
    enum Effect : std::int32_t {
        EffectGlow = 0,             // listed as "Text Glow"
        EffectOutline = 1,          // "Single Outline"
        EffectDoubleOutline = 2,    // "Double Outline"
        EffectGradientOutline = 3,  // "Gradient Outline"
        EffectFillOnly = 4,         // "No Outline"
        EffectOutlineOnly = 5,      // "Just Outline"
        EffectDoubleGlow = 6,       // "Double Text Glow"
    };

    // The text the canvas's text-art tool gives a new element.
    static constexpr const char* kCreatorText = "MYCALL";

    OutlinedText();
    ~OutlinedText() override;

    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    // With the gradient on, the element spans from its left and top to the measured extent of
    // its text, effect and shadow (text with fields excepted); the measure is taken at the
    // element's zoom on a fixed 96 dpi reference, so the size never depends on where the element
    // is first drawn.
    void Layout() override;
    // The element spans from its left and top to the measured extent of its text as it stands,
    // gradient or not, fields or not: the room a new element is given.
    void SizeToText();
    std::optional<QString> PropertiesConfirmed(QSize) override
    {
        Layout();
        return std::nullopt;
    }
    const char* ClassName() const override { return "OutlinedText"; }

    // Text art with fields keeps the room it was given, and each card's text is drawn in it
    // smaller where it would not fit its width (down to half its size, never below 5 points
    // printed), in the middle of the room's height.
    bool FitsOnCard(const QString& text, const PaintContext& paint) const override;

    // Configures a renderer's text effect from ArtEffect: with a brush the fill is the brush,
    // without one the opaque text colour. An effect number outside 0..6 changes nothing. Widths
    // are scaled by the zoom, as the whole card is.
    void ApplyTextEffect(TextEffects::OutlineText& renderer, const std::optional<QBrush>& brush, int zoom) const;
    // The effect in its colour form and the shadow: everything a paint configures before it
    // measures the text for the gradient.
    void ConfigureRenderer(TextEffects::OutlineText& renderer, int zoom) const;

    // An ARGB colour of the record with its alpha byte ignored.
    static constexpr ARGB Opaque(ARGB c) { return (c & 0x00FFFFFFu) | 0xFF000000u; }
    // The shadow is always drawn half transparent.
    static constexpr ARGB ShadowArgb(ARGB c) { return (c & 0x00FFFFFFu) | 0x80000000u; }

private:
    // The font at the zoom: the stored height, taken as a cell height, times the zoom.
    LogFont ZoomedLogFont(int zoom) const;
    // The rectangle the text is laid out in: from the element's left and top to the measured
    // extent of the text when it measures something, else the element's; and the glyphs' own
    // rectangle, which a gradient spans.
    struct Measure {
        Rect layout;
        QRectF gradient;  // empty when nothing was measured
    };
    Measure MeasureText(TextEffects::Graphics& graphics, TextEffects::OutlineText& renderer, const LogFont& font,
                        const QString& text) const;
    // The font a card's text is drawn with in the room, where its measure lies, and whether the
    // text fits the room's width.
    struct Fitted {
        LogFont font;
        Measure measure;
        bool fits;
    };
    Fitted FitToRoom(TextEffects::Graphics& graphics, TextEffects::OutlineText& renderer, const QString& text,
                     int zoom) const;
};
