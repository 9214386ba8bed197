#pragma once
// The renderer that draws into a 32-bit ARGB image of its own choosing, so that the result
// keeps its transparency, and can add a faded reflection below it.
//
// Its shadow is written straight into the target image: the shadow colour at the coverage of
// the glyphs and their outline ring, the larger of the two, as alpha.

#include "textfx/IOutlineText.h"

namespace TextEffects {

class PngOutlineText : public OutlineTextBase {
public:
    // textStrategy comes first, from OutlineTextBase.
    std::unique_ptr<ITextStrategy> shadowStrategy;
    std::unique_ptr<ITextStrategy> shadowStrategy2;
    std::unique_ptr<ITextStrategy> maskStrategy;
    std::unique_ptr<ITextStrategy> maskStrategy2;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    ARGB shadowColor = 0xFF000000;
    std::unique_ptr<QImage> shadowBackground;
    QImage* targetImage = nullptr;  // not owned
    std::unique_ptr<QImage> reflectionImage;
    bool reflectionEnabled = false;
    bool shadowEnabled = false;
    float reflectionStartAlpha = 0.6f;
    float reflectionEndAlpha = 0.01f;
    float reflectionHeight = 0.8f;

    // The image every draw writes into; it must outlive the draws.
    void SetPngImage(QImage* image) { targetImage = image; }
    QImage* GetPngImage() const { return targetImage; }
    void EnableReflection(bool enable) { reflectionEnabled = enable; }
    const QImage* GetReflection() const { return reflectionImage.get(); }

    void CreateShadowBackground(ARGB color, int width, int height) override;
    void SetShadowBackground(std::unique_ptr<QImage> image) override;
    void ClearShadow() override;
    void SetShadowEnabled(bool enable) override { shadowEnabled = enable; }
    void SetShadow(ARGB color, int thickness, int offsetX, int offsetY) override;

    // Rebuilds reflectionImage from the target image: flipped upside down, its alpha fading
    // from reflectionStartAlpha at the top towards reflectionEndAlpha over reflectionHeight of
    // its height, and clear below that.
    void BuildReflection();

protected:
    bool Draw(Graphics* g, const GlyphRequest& request) override;
    bool Measure(Graphics* g, const GlyphRequest& request, bool extent, float* startX, float* startY, float* width,
                 float* height) override;

private:
    bool DrawShadowIntoTarget(Graphics* g, const GlyphRequest& moved);
};

// A width x height 32-bit ARGB image filled with one colour; a null image when it cannot be
// allocated.
std::unique_ptr<QImage> MakeFilledImage(ARGB color, int width, int height);

}  // namespace TextEffects
