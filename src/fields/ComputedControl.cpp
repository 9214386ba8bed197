#include "ComputedControl.h"

#include "model/ContactRow.h"
#include "platform/Dc.h"
#include "qso/Qso.h"

LogFont ExpressionControl::ZoomedPixelFont(int zoom) const
{
    // The height is pixels at 96 dpi, as design files store it for these fields; like every other
    // element they grow with the canvas's zoom.
    LogFont zoomed = _Properties.lf;
    if (zoom > 1 && zoom <= kMaxZoom)
        zoomed.lfHeight = SaturatedMul(zoomed.lfHeight, zoom);
    return zoomed;
}

Rect* ExpressionControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    const QString text = ShownText(paint);
    const unsigned format = ShownFormat(paint);
    GdiFont font;
    font.CreateFontIndirect(FittedFont(ZoomedPixelFont(paint.zoom), text, *pInner, format, paint));
    const GdiFont oldFont = pDC->SelectFont(font);
    // The background mode stays as the device context has it: opaque, so the text's cells are
    // filled with the back colour; without a back colour the text alone is drawn.
    const bool clear = _Properties.BackColor == kNoColour;
    const int oldMode = clear ? pDC->SetBkMode(TRANSPARENT) : 0;
    pDC->SetTextColor(_Properties.TextColor);
    pDC->SetBkColor(_Properties.BackColor);
    Rect box = *pInner;
    pDC->DrawText(text, &box, format);
    if (clear)
        pDC->SetBkMode(oldMode);
    pDC->SelectFont(oldFont);
    return pInner;
}

QString ComputedControl::ShownText(const PaintContext& paint) const
{
    const QString& expression = _Properties.Text;
    if (!paint.printing)
        return expression;
    const bool today = expression == QLatin1String(kToday);
    if (!today && expression != QLatin1String(kNow))
        return expression;
    const QDateTime when = paint.PrintTimeUtc();
    const QString date = FormatDate(when.date(), _Properties.textSettings.dateStyle);
    return today ? date : date + QLatin1Char(' ') + when.toString(QStringLiteral("HH:mm"));
}

bool FieldControl::IsLogField() const { return _Properties.QueryName == QLatin1String(kAdifQuery); }

QString FieldControl::ShownText(const PaintContext& paint) const
{
    const QString& name = _Properties.Text;
    if (!IsLogField())
        return name;
    if (!paint.bindContact)
        return name.startsWith(u'<') ? name : u'<' + name + u'>';
    return paint.FieldValue(name, ContactRow(_Properties), _Properties.textSettings.dateStyle);
}

std::optional<CardValue> FieldControl::ValueOnCard(const PaintContext& paint) const
{
    const int row = ContactRow(_Properties);
    // A card of fewer contacts than the design has rows leaves the later rows empty on purpose.
    if (!IsLogField() || (row > 1 && !paint.ContactOfRow(row)))
        return std::nullopt;
    CardValue value;
    value.field = _Properties.Text.toUpper();
    value.text = ShownText(paint);
    if (value.text.isEmpty())
        value.emptyFields.append(value.field);
    return value;
}

bool FieldControl::FitsOnCard(const QString& text, const PaintContext& paint) const
{
    return FitsInside(text, ZoomedPixelFont(paint.zoom), ShownFormat(paint), paint.zoom);
}

unsigned FieldControl::ShownFormat(const PaintContext& paint) const
{
    if (!IsLogField() || !paint.bindContact)
        return _Properties.TextFormat;
    return (_Properties.TextFormat | DT_NOPREFIX) & ~unsigned(DT_NOCLIP);
}
