#include "textfx/OutlinedText.h"

#include "model/CardView.h"
#include "platform/Dc.h"
#include "textfx/Graphics.h"

#include <QLinearGradient>
#include <algorithm>

namespace {
// A new element's font is 36 points on the 96 dpi screen.
constexpr int kScreenPixelsPerInch = 96;
constexpr std::uint8_t OUT_TT_ONLY_PRECIS = 7;

// Every outline and shadow stroke costs time, and an extrusion draws one copy per pixel of its
// offset: numbers from a damaged design must not make a paint take minutes. Nothing on a card
// needs a stroke wider than this or a shadow farther away than the card is wide.
constexpr int kMaxThickness = 255;
constexpr int kMaxShadowOffset = 550;

int BoundedThickness(int thickness) { return std::min(thickness, kMaxThickness); }
int BoundedOffset(int offset) { return std::clamp(offset, -kMaxShadowOffset, kMaxShadowOffset); }
}  // namespace

OutlinedText::OutlinedText()
{
    _nType = enumOutlinedText;
    ControlProperties& p = _Properties;
    p.lf = LogFont{};
    p.lf.lfHeight = -MulDiv(36, kScreenPixelsPerInch, 72);
    p.lf.lfWeight = FW_BOLD;
    p.lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // Not installed here; the engine draws it with Liberation Sans (see ResolveFaceName).
    p.lf.lfFaceName = QStringLiteral("Arial Rounded MT");
    p.Font.DeleteObject();
    p.Font.CreateFontIndirect(p.lf);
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

void OutlinedText::ApplyTextEffect(std::unique_ptr<QBrush> brush)
{
    const ControlProperties& p = _Properties;
    const ARGB tc1 = Opaque(p.ArtTextColor1);
    const ARGB oc1 = Opaque(p.ArtOutlineColor1);
    const ARGB oc2 = Opaque(p.ArtOutlineColor2);
    const int t1 = BoundedThickness(p.ArtOutlineThickness1) * _nPaintZoom;
    const int t2 = BoundedThickness(p.ArtOutlineThickness2) * _nPaintZoom;
    TextEffects::OutlineText& r = _OutlineText;
    switch (p.ArtEffect) {
    case EffectGlow:
        brush ? r.SetGlow(std::move(brush), oc1, t1) : r.SetGlow(tc1, oc1, t1);
        break;
    case EffectOutline:
        brush ? r.SetOutline(std::move(brush), oc1, t1) : r.SetOutline(tc1, oc1, t1);
        break;
    case EffectDoubleOutline:
        brush ? r.SetDoubleOutline(std::move(brush), oc1, oc2, t1, t2) : r.SetDoubleOutline(tc1, oc1, oc2, t1, t2);
        break;
    case EffectGradientOutline:
        brush ? r.SetGradientOutline(std::move(brush), oc1, oc2, t1 + t2)
              : r.SetGradientOutline(tc1, oc1, oc2, t1 + t2);
        break;
    case EffectFillOnly:
        brush ? r.SetFillOnly(std::move(brush)) : r.SetFillOnly(tc1);
        break;
    case EffectOutlineOnly:
        r.SetOutlineOnly(oc1, t1, false);
        break;
    case EffectDoubleGlow:
        brush ? r.SetDoubleGlow(std::move(brush), oc1, oc2, t1, t2) : r.SetDoubleGlow(tc1, oc1, oc2, t1, t2);
        break;
    default:
        break;
    }
}

void OutlinedText::PropertiesConfirmed()
{
    _bCalcRC = true;
    if (_pView)
        _pView->RepaintAll();
}

Rect* OutlinedText::Draw(Rect* pInner, Dc* pDC, bool bSelected, bool bPrinting)
{
    if (!pInner || !pDC)
        return pInner;
    const ControlProperties& p = _Properties;

    // A positive height is taken as the cell height, so the stored character height comes out a
    // little smaller; the drawing has always been sized this way.
    LogFont font = p.lf;
    font.lfHeight = SaturatedNeg(p.lf.lfHeight);
    // The canvas at zoom 2 is the card magnified: with the font, the outline and shadow widths
    // and the shadow offset double too. Doubling the font alone made every outline and shadow
    // look half as strong on screen as on the printed card, and sized the element with a margin
    // half as wide as the one it has at zoom 1.
    _nPaintZoom = ViewZoom() == 2 ? 2 : 1;
    font.lfHeight = SaturatedMul(font.lfHeight, _nPaintZoom);

    TextEffects::Graphics graphics(&pDC->Painter());
    graphics.SetDpi(float(pDC->GetDeviceCaps(LOGPIXELSX)), float(pDC->GetDeviceCaps(LOGPIXELSY)));
    graphics.SetSmoothingMode(TextEffects::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(TextEffects::InterpolationModeHighQualityBicubic);

    ApplyTextEffect(nullptr);
    _OutlineText.SetShadowEnabled(p.bArtShadow);
    if (p.bArtShadow) {
        _OutlineText.ClearShadow();
        const ARGB s = ShadowArgb(p.ArtShadowColor);
        const int t = BoundedThickness(p.ArtShadowThickness) * _nPaintZoom;
        const int dx = BoundedOffset(p.ArtShadowOffsetX) * _nPaintZoom;
        const int dy = BoundedOffset(p.ArtShadowOffsetY) * _nPaintZoom;
        // Extruded wins over diffused.
        if (p.bArtExtruded)
            TextEffects::SetExtrudedShadow(_OutlineText, s, t, dx, dy);
        else if (p.bArtDiffusedShadow)
            TextEffects::SetDiffusedShadow(_OutlineText, s, t, dx, dy);
        else
            _OutlineText.SetShadow(s, t, dx, dy);
    }

    // The text is laid out in the whole element rectangle, not inside the border.
    Rect layout = m_rect;
    if (p.bArtGradient) {
        // The gradient spans the measured text, and the measure also decides the element's size.
        float sx = 0, sy = 0, w = 0, h = 0;
        const bool measured =
            _OutlineText.MeasureAtPointLogFont(&graphics, &font, p.Text, m_rect.left, m_rect.top, &sx, &sy, &w, &h);
        // Text that measures nothing (no text, only spaces, no effect and no shadow) would shrink
        // the element to a point that can no longer be clicked; it keeps its rectangle then.
        if (measured && w > 0 && h > 0) {
            layout.right = int(float(m_rect.left) + w);
            layout.bottom = int(float(m_rect.top) + h);
        }

        const int gx = int(sx);
        const int gy = int(sy);
        const int gw = int(w - (sx - float(m_rect.left)));
        const int gh = int(h - (sy - float(m_rect.top)));
        std::unique_ptr<QBrush> brush;
        if (gw > 0 && gh > 0) {
            QLinearGradient gradient(gx, gy, gx, gy + gh);
            gradient.setColorAt(0.0, ColorFromArgb(Opaque(p.ArtTextColor1)));
            gradient.setColorAt(1.0, ColorFromArgb(Opaque(p.ArtTextColor2)));
            gradient.setSpread(QGradient::RepeatSpread);
            brush = std::make_unique<QBrush>(gradient);
        }
        // A gradient over nothing cannot be made; the text keeps its plain colour then.
        if (brush)
            ApplyTextEffect(std::move(brush));
        else
            ApplyTextEffect(nullptr);
    }

    // The element takes its new size before its border is drawn. Sizing after the border left
    // the border of the old rectangle on the card as well, which a picture export or a print
    // (the first paint after loading a design can be one) kept for good.
    if (_bCalcRC) {
        _bCalcRC = false;
        m_rect = layout;
    }
    Rect scratch;
    CControlRect::Draw(&scratch, pDC, bSelected, bPrinting);

    *pInner = layout;
    _OutlineText.DrawInRectLogFont(&graphics, &font, p.Text,
                                   QRect(layout.left, layout.top, layout.Width(), layout.Height()));
    _nPaintZoom = 1;
    return pInner;
}
