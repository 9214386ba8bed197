#include "QsoGridControl.h"

#include "platform/Dc.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {
// DT_CENTER | DT_VCENTER | DT_SINGLELINE.
constexpr unsigned kCaptionFormat = 37;
// The captions start this far below the grid's top, the vertical rules this far inside it.
constexpr int kCaptionInset = 4;
constexpr int kRuleInset = 2;
// Captions shrunk to fit their column stay readable.
constexpr int kMinCaptionPixels = 6;
}  // namespace

const QSOGridControl::Captions& QSOGridControl::EnglishCaptions()
{
    static const Captions captions = {
        QStringLiteral("Confirming QSO with"), QStringLiteral("Date"), QStringLiteral("UTC"),
        QStringLiteral("Frequency"),           QStringLiteral("RST"),  QStringLiteral("Mode")};
    return captions;
}

QSOGridControl::Captions QSOGridControl::ShownCaptions() const
{
    // Only a text of exactly six lines is captions; any other (a damaged file's, a hand-made
    // one) leaves the grid as it always was, with nothing split beyond the six.
    const QString& text = _Properties.Text;
    if (text.count(u'\n') != qsizetype(kColumns - 1))
        return EnglishCaptions();
    Captions captions;
    qsizetype start = 0;
    for (QString& caption : captions) {
        const qsizetype end = text.indexOf(u'\n', start);
        caption = text.mid(start, end < 0 ? -1 : end - start);
        start = end + 1;
    }
    return captions;
}

QString QSOGridControl::TextOfCaptions(const Captions& captions)
{
    return QStringList(captions.begin(), captions.end()).join(u'\n');
}

std::array<int, 7> QSOGridControl::ColumnEdges(const Rect& grid)
{
    // Each quotient is truncated on its own; summed in 64 bits, as a stored grid can hold any
    // coordinates.
    const std::int64_t l = grid.left;
    const std::int64_t sixth = grid.right / 6;
    const std::int64_t twelfth = grid.right / 12;
    const std::int64_t eighth = grid.right / 8;
    return {grid.left,
            Saturate(l + twelfth + sixth),
            Saturate(l + twelfth + 2 * sixth),
            Saturate(l + twelfth + 2 * sixth + eighth),
            Saturate(l + 3 * sixth + twelfth + eighth),
            Saturate(l + 3 * sixth + 2 * eighth + twelfth),
            grid.right};
}

int QSOGridControl::CaptionBottom(const Rect& grid)
{
    return Saturate(std::int64_t(grid.top) + (std::int64_t(grid.bottom) - grid.top) / 3);
}

Rect QSOGridControl::CaptionBand(const Rect& grid, std::size_t column)
{
    const std::array<int, 7> x = ColumnEdges(grid);
    const int right = column + 1 == kColumns ? SaturatedAdd(grid.right, -kRuleInset) : x[column + 1];
    return {x[column], SaturatedAdd(grid.top, kCaptionInset), right, CaptionBottom(grid)};
}

Rect* QSOGridControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const Rect inner = *pInner;
    DrawFrameAndTint(*pDC, inner);

    const LogFont captionFont = ZoomedLogFont(*pDC, paint);
    const GdiFont oldFont = pDC->SelectFont(ZoomedFont(*pDC, paint));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = pDC->SetTextColor(_Properties.TextColor);

    // The rules take whatever pen the device context holds.
    const std::array<int, 7> x = ColumnEdges(inner);
    const int captionBottom = CaptionBottom(inner);
    const int rightInside = SaturatedAdd(inner.right, -kRuleInset);
    pDC->MoveTo(inner.left, captionBottom);
    pDC->LineTo(rightInside, captionBottom);
    for (int i = 1; i <= 5; ++i) {
        pDC->MoveTo(x[i], SaturatedAdd(inner.top, kRuleInset));
        pDC->LineTo(x[i], SaturatedAdd(inner.bottom, -kRuleInset));
    }

    const Captions captions = ShownCaptions();
    for (std::size_t i = 0; i < kColumns; ++i)
        DrawCaption(*pDC, captions[i], CaptionBand(inner, i), captionFont);

    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
    pDC->SelectFont(oldFont);
    return pInner;
}

void QSOGridControl::DrawCaption(Dc& dc, const QString& caption, Rect band, const LogFont& font)
{
    // A caption wider than its column (at the default 13 points "Confirming QSO with" needs about
    // 160 pixels of a 135 pixel column) is drawn in a font just small enough to fit, rather than
    // cut off at both ends.
    Rect measured{band.left, band.top, band.left, band.top};
    dc.DrawText(caption, &measured, kCaptionFormat | DT_CALCRECT);
    const std::int64_t room = std::int64_t(band.right) - band.left;
    const std::int64_t needed = std::int64_t(measured.right) - measured.left;
    GdiFont fitted;
    GdiFont previous;
    const bool shrink = needed > room && room > 0 && font.lfHeight != 0;
    if (shrink) {
        LogFont smaller = font;
        const std::int64_t height = std::llabs(std::int64_t(font.lfHeight));
        const int pixels = int(std::max<std::int64_t>(kMinCaptionPixels, height * room / needed));
        smaller.lfHeight = font.lfHeight < 0 ? -pixels : pixels;
        fitted.CreateFontIndirect(smaller);
        previous = dc.SelectFont(fitted);
    }
    dc.DrawText(caption, &band, kCaptionFormat);
    if (shrink)
        dc.SelectFont(previous);
}

void QSOGridControl::DrawFrameAndTint(Dc& dc, const Rect& inner) const
{
    QPainter& painter = dc.Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box(inner.left, inner.top, double(inner.Width()), double(inner.Height()));
    painter.setPen(QPen(ColorFromRef(_Properties.TextColor), kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    // The tint covers the frame's inner half. A stored transparency outside the alpha range is
    // drawn at the nearest end of it and kept as it is.
    if (_Properties.BackColor != kNoColour) {
        QColor tint = ColorFromRef(_Properties.BackColor);
        tint.setAlpha(std::clamp(_Properties.iTransparency, 0, 255));
        painter.fillRect(box, tint);
    }
    painter.restore();
}
