#pragma once
// Text art: one string drawn as glyph outlines with one of seven effects, an optional vertical
// gradient fill and an optional plain, diffused or extruded shadow.
//
// All settings live in the common properties record. Every paint turns them into a complete
// configuration of the renderer and draws through it, so the canvas, picture export and
// printing all show the same thing. The element keeps nothing of its own in a design file.

#include "model/ControlRect.h"
#include "textfx/OutlineText.h"
#include "textfx/PngOutlineText.h"

#include <QBrush>
#include <memory>

class OutlinedText : public CControlRect {
public:
    // The effect numbers, by their position in the text-art page's list. The labels of that
    // list do not match the drawing at 0, 2, 4 and 5: the drawing is bound to the number.
    enum Effect : std::int32_t {
        EffectGlow = 0,              // listed as "Single Outline"
        EffectOutline = 1,           // "Double Outline"
        EffectDoubleOutline = 2,     // "Text Glow"
        EffectGradientOutline = 3,   // "Gradient Outline"
        EffectFillOnly = 4,          // "Just Outline"
        EffectOutlineOnly = 5,       // "No Outline"
        EffectDoubleGlow = 6,        // "Double Text Glow"
    };

    // The text the canvas's text-art tool gives a new element.
    static constexpr const char* kCreatorText = "MYCALL";

    OutlinedText();
    ~OutlinedText() override;

    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting) override;
    const char* ClassName() const override { return "OutlinedText"; }

    // Configures the renderer's text effect from ArtEffect: with a brush the fill is the brush
    // (the renderer takes it over), without one the opaque text colour. An effect number outside
    // 0..6 changes nothing. During a paint at zoom 2 the thicknesses are doubled.
    void ApplyTextEffect(std::unique_ptr<QBrush> brush);

    // The property sheet calls this after OK: the next paint applies the new settings and sizes
    // the element to its text again.
    void PropertiesConfirmed();

    // An ARGB colour of the record with its alpha byte ignored.
    static constexpr ARGB Opaque(ARGB c) { return (c & 0x00FFFFFFu) | 0xFF000000u; }
    // The shadow is always drawn half transparent.
    static constexpr ARGB ShadowArgb(ARGB c) { return (c & 0x00FFFFFFu) | 0x80000000u; }

    bool _bCalcRC = true;
    TextEffects::OutlineText _OutlineText;
    TextEffects::PngOutlineText _PngOutlineText;  // part of the engine; nothing draws with it

private:
    // The canvas zoom of the paint in progress; widths are scaled by it (1 outside a paint).
    int _nPaintZoom = 1;
};
