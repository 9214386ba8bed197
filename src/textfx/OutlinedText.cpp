#include "textfx/OutlinedText.h"

#include "model/TextFit.h"
#include "platform/Dc.h"
#include "textfx/Graphics.h"
#include "textfx/ShadowStrategies.h"

#include <QLinearGradient>
#include <algorithm>

namespace {
// A new element's font is 36 points on the 96 dpi screen.
constexpr int kScreenPixelsPerInch = 96;
constexpr std::uint8_t OUT_TT_ONLY_PRECIS = 7;

// Every outline and shadow stroke costs time, and an extrusion draws one copy per pixel of its
// offset: numbers from a damaged design must not make a paint take minutes. Nothing on a card
// needs a stroke wider than this or a shadow farther away than the card is wide. The bounds hold
// for the stored values, before the zoom doubles them; a negative thickness draws nothing.
constexpr int kMaxThickness = 255;
constexpr int kMaxShadowOffset = 550;

int ZoomedThickness(int thickness, int zoom) { return std::clamp(thickness, 0, kMaxThickness) * zoom; }
int ZoomedOffset(int offset, int zoom) { return std::clamp(offset, -kMaxShadowOffset, kMaxShadowOffset) * zoom; }
int PaintZoom(int zoom) { return zoom >= 1 && zoom <= kMaxZoom ? zoom : 1; }
// A text's measure shrinks a little less than its font, its outline and shadow keeping their
// widths: each step comes closer, and a few are enough.
constexpr int kFitSteps = 4;

// Text art is a word or a call sign. Every stroke of an effect and every copy of an extrusion
// strokes the whole outline, so a damaged design's text of many thousands of letters would take
// minutes: no more than this many characters are laid out, a whole letter more for a surrogate
// pair cut in two.
constexpr qsizetype kMaxArtCharacters = 1024;

QString ArtText(const QString& text)
{
    if (text.size() <= kMaxArtCharacters)
        return text;
    const bool pairCut = text[kMaxArtCharacters - 1].isHighSurrogate() && text[kMaxArtCharacters].isLowSurrogate();
    return text.left(kMaxArtCharacters + (pairCut ? 1 : 0));
}

// Measuring reads only the graphics' page unit and resolution; nothing is drawn, so no surface is
// opened.
struct MeasuringGraphics : TextEffects::Graphics {
    MeasuringGraphics() : Graphics(static_cast<QPainter*>(nullptr))
    {
        SetDpi(float(Dc::kCardPixelsPerInch), float(Dc::kCardPixelsPerInch));
    }
};
}  // namespace

OutlinedText::OutlinedText()
{
    ControlProperties& p = _Properties;
    p.lf = LogFont{};
    p.lf.lfHeight = -MulDiv(36, kScreenPixelsPerInch, 72);
    p.lf.lfWeight = FW_BOLD;
    p.lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // Not installed here; the engine draws it with Liberation Sans (see ResolveFaceName).
    p.lf.lfFaceName = QStringLiteral("Arial Rounded MT");
    p.ArtTextColor1 = 0x00C080FF;
    p.ArtTextColor2 = 0x000000FF;
    p.ArtOutlineColor1 = 0x000000C8;
    p.ArtOutlineColor2 = 0x00517520;
    p.ArtOutlineThickness1 = 4;
    p.ArtOutlineThickness2 = 4;
    p.ArtEffect = EffectOutline;
    p.ArtShadowThickness = 10;
    p.ArtShadowColor = 0x00000000;
    p.ArtShadowOffsetX = 10;
    p.ArtShadowOffsetY = 10;
    p.ArtSpare = 128;
    p.bArtShadow = true;
    p.bArtDiffusedShadow = true;
    p.bArtGradient = true;
    p.bArtExtruded = false;
}

OutlinedText::~OutlinedText() = default;

void OutlinedText::ApplyTextEffect(TextEffects::OutlineText& r, const std::optional<QBrush>& brush, int zoom) const
{
    const ControlProperties& p = _Properties;
    const TextEffects::GlyphFill fill = brush ? TextEffects::GlyphFill(*brush) : Opaque(p.ArtTextColor1);
    const ARGB oc1 = Opaque(p.ArtOutlineColor1);
    const ARGB oc2 = Opaque(p.ArtOutlineColor2);
    const int t1 = ZoomedThickness(p.ArtOutlineThickness1, zoom);
    const int t2 = ZoomedThickness(p.ArtOutlineThickness2, zoom);
    switch (p.ArtEffect) {
    case EffectGlow: r.SetGlow(fill, oc1, t1); break;
    case EffectOutline: r.SetOutline(fill, oc1, t1); break;
    case EffectDoubleOutline: r.SetDoubleOutline(fill, oc1, oc2, t1, t2); break;
    case EffectGradientOutline: r.SetGradientOutline(fill, oc1, oc2, t1 + t2); break;
    case EffectFillOnly: r.SetFillOnly(fill); break;
    case EffectOutlineOnly: r.SetOutlineOnly(oc1, t1, false); break;
    case EffectDoubleGlow: r.SetDoubleGlow(fill, oc1, oc2, t1, t2); break;
    default: break;
    }
}

void OutlinedText::ConfigureRenderer(TextEffects::OutlineText& r, int zoom) const
{
    const ControlProperties& p = _Properties;
    ApplyTextEffect(r, std::nullopt, zoom);
    r.SetShadowEnabled(p.bArtShadow);
    if (!p.bArtShadow)
        return;
    r.ClearShadow();
    const ARGB s = ShadowArgb(p.ArtShadowColor);
    const int t = ZoomedThickness(p.ArtShadowThickness, zoom);
    const int dx = ZoomedOffset(p.ArtShadowOffsetX, zoom);
    const int dy = ZoomedOffset(p.ArtShadowOffsetY, zoom);
    // Extruded wins over diffused.
    if (p.bArtExtruded)
        TextEffects::SetExtrudedShadow(r, s, t, dx, dy);
    else if (p.bArtDiffusedShadow)
        TextEffects::SetDiffusedShadow(r, s, t, dx, dy);
    else
        r.SetShadow(s, t, dx, dy);
}

LogFont OutlinedText::ZoomedLogFont(int zoom) const
{
    // A positive height is taken as the cell height, so the stored character height comes out a
    // little smaller; the drawing has always been sized this way.
    LogFont font = _Properties.lf;
    font.lfHeight = std::clamp(SaturatedNeg(_Properties.lf.lfHeight), -kMaxFontPixelHeight, kMaxFontPixelHeight) * zoom;
    return font;
}

OutlinedText::Measure OutlinedText::MeasureText(TextEffects::Graphics& graphics, TextEffects::OutlineText& renderer,
                                                const LogFont& font, const QString& text) const
{
    Measure result{m_rect, QRectF()};
    // The engine works in Qt's coordinates; text art from a damaged design that lies beyond
    // them is measured, laid out and drawn from the nearest point Qt can hold.
    const Rect origin = m_rect.ClampedForQt();
    const std::optional<TextEffects::PathExtent> measured = renderer.Measure(
        &graphics, TextEffects::GlyphRequest::AtPointLogFont(font, ArtText(text), origin.left, origin.top),
        TextEffects::MeasureRule::FromOrigin);
    if (!measured)
        return result;
    const TextEffects::PathExtent& m = *measured;
    // Text that measures nothing (no text, only spaces, no effect and no shadow) would shrink the
    // element to a point that can no longer be clicked; it keeps its rectangle then.
    if (m.width > 0 && m.height > 0) {
        result.layout = {origin.left, origin.top, SaturatedFromReal(double(origin.left) + double(m.width)),
                         SaturatedFromReal(double(origin.top) + double(m.height))};
    }
    // The gradient spans the text itself, from where its glyphs start.
    const double gw = double(SaturatedFromReal(double(m.width) - (double(m.startX) - origin.left)));
    const double gh = double(SaturatedFromReal(double(m.height) - (double(m.startY) - origin.top)));
    if (gw > 0 && gh > 0)
        result.gradient = QRectF(SaturatedFromReal(m.startX), SaturatedFromReal(m.startY), gw, gh);
    return result;
}

OutlinedText::Fitted OutlinedText::FitToRoom(TextEffects::Graphics& graphics, TextEffects::OutlineText& renderer,
                                             const QString& text, int zoom) const
{
    const Rect room = m_rect;
    Fitted fitted{ZoomedLogFont(zoom), {}, true};
    LogFont& font = fitted.font;
    fitted.measure = MeasureText(graphics, renderer, font, text);
    // The outline and the shadow keep their widths as the glyphs shrink, so one step may not be
    // enough.
    const int full = std::abs(font.lfHeight);
    const int floor = ShrinkFloorPixels(full, zoom);
    for (int step = 0; step < kFitSteps && fitted.measure.layout.Width() > room.Width(); ++step) {
        const int height = std::abs(font.lfHeight);
        const int smaller =
            std::max(floor, int(std::int64_t(height) * room.Width() / std::max(1, fitted.measure.layout.Width())));
        if (smaller >= height)
            break;
        font.lfHeight = font.lfHeight < 0 ? -smaller : smaller;
        fitted.measure = MeasureText(graphics, renderer, font, text);
    }
    fitted.fits = fitted.measure.layout.Width() <= room.Width();
    // The text stays in the middle of the room's height, however much smaller it came out.
    const int spare = room.Height() - fitted.measure.layout.Height();
    if (spare > 0) {
        const int down = spare / 2;
        Rect& layout = fitted.measure.layout;
        layout = {layout.left, layout.top + down, layout.right, layout.bottom + down};
        fitted.measure.gradient.translate(0, down);
    }
    return fitted;
}

void OutlinedText::Layout()
{
    // Text art with fields keeps the room its designer gave it, which every card's text is fitted
    // into (see Draw).
    if (_Properties.bArtGradient && !HasTextFields())
        SizeToText();
}

void OutlinedText::SizeToText()
{
    MeasuringGraphics graphics;
    const int zoom = PaintZoom(_nZoom);
    TextEffects::OutlineText renderer;
    ConfigureRenderer(renderer, zoom);
    m_rect = MeasureText(graphics, renderer, ZoomedLogFont(zoom), _Properties.Text).layout;
}

bool OutlinedText::FitsOnCard(const QString& text, const PaintContext& paint) const
{
    MeasuringGraphics graphics;
    const int zoom = PaintZoom(paint.zoom);
    TextEffects::OutlineText renderer;
    ConfigureRenderer(renderer, zoom);
    return FitToRoom(graphics, renderer, text, zoom).fits;
}

Rect* OutlinedText::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    if (!pInner || !pDC)
        return pInner;
    const ControlProperties& p = _Properties;
    Rect scratch;
    CControlRect::Draw(&scratch, pDC, bSelected, paint);

    // The canvas at zoom 2 is the card magnified: with the font, the outline and shadow widths
    // and the shadow offset double too, and so on for the larger zooms.
    const int zoom = PaintZoom(paint.zoom);

    TextEffects::Graphics graphics(&pDC->Painter());
    graphics.SetDpi(float(pDC->GetDeviceCaps(LOGPIXELSX)), float(pDC->GetDeviceCaps(LOGPIXELSY)));
    graphics.SetSmoothingMode(TextEffects::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(TextEffects::InterpolationModeHighQualityBicubic);

    TextEffects::OutlineText renderer;
    ConfigureRenderer(renderer, zoom);
    // The text is laid out in the whole element rectangle, not inside the border; with the
    // gradient on, in the rectangle of its measure, filled top to bottom over the glyphs. Text
    // with fields is fitted into the element's rectangle, each card's text on its own.
    const QString text = ShownText(paint);
    Fitted fitted{ZoomedLogFont(zoom), {m_rect, QRectF()}, true};
    if (HasTextFields())
        fitted = FitToRoom(graphics, renderer, text, zoom);
    else if (p.bArtGradient)
        fitted.measure = MeasureText(graphics, renderer, fitted.font, text);
    const Measure& measure = fitted.measure;
    if (p.bArtGradient && !measure.gradient.isEmpty()) {
        const QRectF g = measure.gradient;
        QLinearGradient gradient(g.left(), g.top(), g.left(), g.top() + g.height());
        gradient.setColorAt(0.0, ColorFromArgb(Opaque(p.ArtTextColor1)));
        gradient.setColorAt(1.0, ColorFromArgb(Opaque(p.ArtTextColor2)));
        gradient.setSpread(QGradient::RepeatSpread);
        ApplyTextEffect(renderer, QBrush(gradient), zoom);
    }

    const Rect& layout = measure.layout;
    *pInner = layout;
    renderer.Draw(&graphics, TextEffects::GlyphRequest::InRectLogFont(fitted.font, ArtText(text), layout.ToQRect()));
    return pInner;
}
