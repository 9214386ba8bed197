#include "ComputedControl.h"

#include "platform/Dc.h"

#include <QLocale>

namespace {
// The date as the cards show a QSO's date, with English month names whatever the locale.
QString CardDate(const QDate& date) { return QLocale::c().toString(date, QStringLiteral("ddMMMyyyy")); }
}  // namespace

Rect* ExpressionControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    CControlRect::Draw(pInner, pDC, bSelected, paint);
    GdiFont font;
    font.CreateFontIndirect(_Properties.lf);
    const GdiFont oldFont = pDC->SelectFont(font);
    // The background mode stays as the device context has it: opaque, so the text's cells are
    // filled with the back colour.
    pDC->SetTextColor(_Properties.TextColor);
    pDC->SetBkColor(_Properties.BackColor);
    Rect box = *pInner;
    pDC->DrawText(ShownText(paint), &box, _Properties.TextFormat);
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
