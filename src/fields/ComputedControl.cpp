#include "ComputedControl.h"

#include "model/ContactRow.h"
#include "platform/Dc.h"
#include "qso/Qso.h"
#include "qso/StationDetails.h"

#include <QLocale>

namespace {
// The date as the cards show a QSO's date, with English month names whatever the locale.
QString CardDate(const QDate& date) { return QLocale::c().toString(date, QStringLiteral("ddMMMyyyy")); }
}  // namespace

Rect* ExpressionControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    // The height is pixels at 96 dpi, as design files store it for these fields; like every other
    // element they grow with the canvas's zoom.
    LogFont zoomed = _Properties.lf;
    if (paint.zoom > 1 && paint.zoom <= kMaxZoom)
        zoomed.lfHeight = SaturatedMul(zoomed.lfHeight, paint.zoom);
    GdiFont font;
    font.CreateFontIndirect(zoomed);
    const GdiFont oldFont = pDC->SelectFont(font);
    // The background mode stays as the device context has it: opaque, so the text's cells are
    // filled with the back colour; without a back colour the text alone is drawn.
    const bool clear = _Properties.BackColor == kNoColour;
    const int oldMode = clear ? pDC->SetBkMode(TRANSPARENT) : 0;
    pDC->SetTextColor(_Properties.TextColor);
    pDC->SetBkColor(_Properties.BackColor);
    Rect box = *pInner;
    pDC->DrawText(ShownText(paint), &box, ShownFormat(paint));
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
    const QString date = CardDate(when.date());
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
    return LogFieldValue(paint.ContactOfRow(ContactRow(_Properties)), name, paint.station);
}

unsigned FieldControl::ShownFormat(const PaintContext& paint) const
{
    if (!IsLogField() || !paint.bindContact)
        return _Properties.TextFormat;
    return (_Properties.TextFormat | DT_NOPREFIX) & ~unsigned(DT_NOCLIP);
}
