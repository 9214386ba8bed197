/*
 * Lets a caller choose one text effect, add a shadow, and then draw a string or measure the room
 * it takes. Drawing and measuring work from whatever was set before, so the setters come first.
 * OutlineTextBase keeps the effect in textStrategy and takes on the effect setters and the ten
 * draw and measure forms, which differ in how they name the font and the place. It leaves the
 * shadow functions and the two protected request functions, Draw and Measure, to derived classes.
 * The effect and the shadow are set and cleared separately.
 */
#pragma once
// A renderer draws a string with one text effect and an optional shadow, and measures the room
// the result needs. The effect is a text strategy; the shadow one or two more.
//
// The brush forms of the effect setters hand the brush to the new strategy, which owns it from
// then on.

#include "textfx/ITextStrategy.h"

#include <QImage>

namespace TextEffects {

// Each effect that fills the glyphs comes in two forms, told apart by the first argument: a brush
// in a unique_ptr, or an ARGB colour. SetOutlineOnly takes no fill and so has one form.
class IOutlineText {
public:
    // Virtual, so that deleting a renderer through a pointer to this interface also runs the
    // derived destructor and frees the strategies it owns.
    virtual ~IOutlineText() = default;

    // The brush is passed by value, so a caller holding it in a variable has to std::move it in,
    // and that variable is empty afterwards.
    virtual void SetGlow(std::unique_ptr<QBrush> fill, ARGB glowColor, int thickness) = 0;
    // ARGB keeps alpha in the top byte, so it has to be spelled out: 0xFFFF0000 is opaque red,
    // while 0x00FF0000 has the same red but is fully transparent.
    virtual void SetGlow(ARGB textColor, ARGB glowColor, int thickness) = 0;
    virtual void SetOutline(std::unique_ptr<QBrush> fill, ARGB outlineColor, int thickness) = 0;
    virtual void SetOutline(ARGB textColor, ARGB outlineColor, int thickness) = 0;
    virtual void SetDoubleOutline(std::unique_ptr<QBrush> fill, ARGB innerColor, ARGB outerColor, int thickness1,
                                  int thickness2) = 0;
    // All three colours have the same type, and so do the two thicknesses, so the compiler accepts
    // them in any order. Check the order at each call.
    virtual void SetDoubleOutline(ARGB textColor, ARGB innerColor, ARGB outerColor, int thickness1, int thickness2) = 0;
    virtual void SetDoubleGlow(std::unique_ptr<QBrush> fill, ARGB outlineColor, ARGB glowColor, int thickness1,
                               int thickness2) = 0;
    virtual void SetDoubleGlow(ARGB textColor, ARGB outlineColor, ARGB glowColor, int thickness1, int thickness2) = 0;
    virtual void SetGradientOutline(std::unique_ptr<QBrush> fill, ARGB color1, ARGB color2, int thickness) = 0;
    virtual void SetGradientOutline(ARGB textColor, ARGB color1, ARGB color2, int thickness) = 0;
    virtual void SetFillOnly(std::unique_ptr<QBrush> fill) = 0;
    virtual void SetFillOnly(ARGB textColor) = 0;
    virtual void SetOutlineOnly(ARGB outlineColor, int thickness, bool roundJoin) = 0;
    virtual void CreateShadowBackground(ARGB color, int width, int height) = 0;
    // The image is handed over like a brush: the caller moves it in and gives up its own pointer.
    virtual void SetShadowBackground(std::unique_ptr<QImage> image) = 0;
    virtual void ClearTextEffect() = 0;
    virtual void ClearShadow() = 0;
    // A switch apart from the shadow's settings. OutlineText tests its shadowEnabled flag both
    // when drawing and when measuring, so a disabled shadow takes up no room either.
    virtual void SetShadowEnabled(bool enable) = 0;
    // The offset is counted from the text's own place. In OutlineText, text at (10, 20) with
    // offsets 3 and 4 has its shadow drawn at (13, 24).
    virtual void SetShadow(ARGB color, int thickness, int offsetX, int offsetY) = 0;

    virtual bool DrawInRect(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                            QRect layout, const StringFormat* format) = 0;
    virtual bool DrawAtPoint(Graphics* g, const FontFamily* family, int fontStyle, int fontSize, const QString& text,
                             QPoint origin, const StringFormat* format) = 0;
    // The font is a pointer here, while GlyphRequest::InRectLogFont takes a reference, so a null
    // has to be dealt with before a request is made from it.
    virtual bool DrawInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout) = 0;
    virtual bool DrawAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y) = 0;
    // Success comes back as the result and the measure through the four pointers, so read the
    // floats only after a true result.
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
    // The extent forms exist for a LogFont only; the family forms have no counterpart. The extent
    // flag of OutlineTextBase::Measure is there for this difference.
    virtual bool MeasureExtentInRectLogFont(Graphics* g, const LogFont* font, const QString& text, QRect layout,
                                            float* startX, float* startY, float* width, float* height) = 0;
    virtual bool MeasureExtentAtPointLogFont(Graphics* g, const LogFont* font, const QString& text, int x, int y,
                                             float* startX, float* startY, float* width, float* height) = 0;
};

// The effect setters and ClearTextEffect, which both renderers share, and the forwarding of
// the ten draw and measure forms to one request-based implementation each.
class OutlineTextBase : public IOutlineText {
public:
    // Holds one effect at a time; assigning a new strategy destroys the old one, and null means no
    // effect. The unique_ptr also makes a renderer uncopyable by default, so a copy has to go
    // through ITextStrategy::Duplicate.
    std::unique_ptr<ITextStrategy> textStrategy;

    void SetGlow(std::unique_ptr<QBrush> fill, ARGB glowColor, int thickness) override;
    void SetGlow(ARGB textColor, ARGB glowColor, int thickness) override;
    void SetOutline(std::unique_ptr<QBrush> fill, ARGB outlineColor, int thickness) override;
    void SetOutline(ARGB textColor, ARGB outlineColor, int thickness) override;
    void SetDoubleOutline(std::unique_ptr<QBrush> fill, ARGB innerColor, ARGB outerColor, int thickness1,
                          int thickness2) override;
    void SetDoubleOutline(ARGB textColor, ARGB innerColor, ARGB outerColor, int thickness1, int thickness2) override;
    void SetDoubleGlow(std::unique_ptr<QBrush> fill, ARGB outlineColor, ARGB glowColor, int thickness1,
                       int thickness2) override;
    void SetDoubleGlow(ARGB textColor, ARGB outlineColor, ARGB glowColor, int thickness1, int thickness2) override;
    void SetGradientOutline(std::unique_ptr<QBrush> fill, ARGB color1, ARGB color2, int thickness) override;
    void SetGradientOutline(ARGB textColor, ARGB color1, ARGB color2, int thickness) override;
    void SetFillOnly(std::unique_ptr<QBrush> fill) override;
    void SetFillOnly(ARGB textColor) override;
    void SetOutlineOnly(ARGB outlineColor, int thickness, bool roundJoin) override;
    void ClearTextEffect() override;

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
    // Protected, so outside callers go through the public forms and do not pass a request of their
    // own. A derived class has to define this and Measure before it can be created.
    virtual bool Draw(Graphics* g, const GlyphRequest& request) = 0;
    virtual bool Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY,
                         float* width, float* height) = 0;

    // The measuring rule both renderers share: the larger of the text's and the shadow's
    // measure, the shadow measured at the text's origin plus its offset in pixels.
    static bool MeasureWithShadow(ITextStrategy* text, ITextStrategy* shadow, bool shadowEnabled, int offsetX,
                                  int offsetY, Graphics* g, const GlyphRequest& request, bool extent, float* startX,
                                  float* startY, float* width, float* height);
};

}  // namespace TextEffects
