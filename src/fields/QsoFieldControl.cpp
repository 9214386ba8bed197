/*
 * Draws QSO fields and answers the check before printing, with the differences between the kinds
 * held in one table. Drawing goes through the base class's DrawTextBox, which asks ShownText for
 * the words; once a contact is bound, ShownText calls the virtual ValueFor, and that runs the
 * function in the kind's table row. ValueOnCard takes its text from ShownText too, so the check
 * sees what the card would show.
 */
#include "QsoFieldControl.h"

#include "model/ContactRow.h"
#include "platform/Dc.h"
#include "qso/ContactSelection.h"
#include "qso/Qso.h"

namespace {
// DT_CENTER | DT_VCENTER | DT_SINGLELINE: one line, centred both ways.
constexpr std::uint32_t kFieldFormat = 0x25;

struct FieldKindRow {
    const char* creation;
    const char* field;  // the log field the value comes from, as the check before printing names it
    QString (*value)(const QSO&, DateStyle);
};

// The date as the log's reader wrote it ("01Jun2024"), or in another style.
QString DateIn(const QSO& q, DateStyle style)
{
    // AsLogged leaves the date invalid on purpose, so the logged text is returned untouched; a
    // date that cannot be read falls back to it in the same way.
    const QDate date = style == DateStyle::AsLogged ? QDate() : QsoDate(q);
    return date.isValid() ? FormatDate(date, style) : q.Date;
}

const FieldKindRow& RowOf(ControlType code)
{
    // A row's position is its key: enumQSOFieldCall reads row 0 and the next code row 1, so the
    // rows must keep the order of the type codes.
    static const FieldKindRow rows[] = {
        {"CALL", "CALL", [](const QSO& q, DateStyle) { return q.Call; }},
        {"DATE", "QSO_DATE", DateIn},
        {"GMT", "TIME_ON", [](const QSO& q, DateStyle) { return q.Time; }},
        {"Frequency", "FREQ", [](const QSO& q, DateStyle) { return q.Freq; }},
        {"RST", "RST_SENT", [](const QSO& q, DateStyle) { return q.RstSent; }},
        {"Mode", "MODE", [](const QSO& q, DateStyle) { return q.Mode; }},
        {"TnxQSL", "QSL_RCVD",
         [](const QSO& q, DateStyle) { return QString::fromLatin1(q.QslRcvd ? "TNX QSL" : "PSE QSL"); }},
    };
    return rows[code - enumQSOFieldCall];
}
}  // namespace

QSOFieldControl::QSOFieldControl() { _Properties.TextFormat = kFieldFormat; }

Rect* QSOFieldControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    return DrawTextBox(pInner, pDC, bSelected, paint);
}

void QSOFieldControl::InitField(const QString& text, const Rect& rect)
{
    // Set here because FieldType is pure virtual and cannot be called from this class's
    // constructor.
    _nType = FieldType();
    _Properties.Text = text;
    m_rect = rect;
}

QString QSOFieldControl::ShownText(const PaintContext& paint) const
{
    // Without a bound contact the field shows its own text; with one, a row that has no contact
    // shows nothing.
    if (!paint.bindContact)
        return _Properties.Text;
    const QSO* contact = paint.ContactOfRow(ContactRow(_Properties));
    return contact ? ValueFor(*contact) : QString();
}

std::optional<CardValue> QSOFieldControl::ValueOnCard(const PaintContext& paint) const
{
    // A card of fewer contacts than the design has rows leaves the later rows empty on purpose.
    if (!paint.ContactOfRow(ContactRow(_Properties)))
        return std::nullopt;
    CardValue value;
    value.field = LogField();
    value.text = ShownText(paint);
    if (value.text.isEmpty())
        value.emptyFields.append(value.field);
    return value;
}

bool QSOFieldControl::FitsOnCard(const QString& text, const PaintContext& paint) const
{
    // No device context is at hand, so the font is sized for the card's own resolution, and zoomed
    // because the element's rectangle is zoomed as well.
    return FitsInside(text, ZoomedLogFont(Dc::kCardPixelsPerInch, paint.zoom), _Properties.TextFormat, paint.zoom);
}

template <ControlType Code>
QString QSOFieldKind<Code>::CreationPlaceholder() const
{
    return QString::fromLatin1(RowOf(Code).creation);
}

template <ControlType Code>
QString QSOFieldKind<Code>::ValueFor(const QSO& qso) const
{
    return RowOf(Code).value(qso, _Properties.textSettings.dateStyle);
}

template <ControlType Code>
QString QSOFieldKind<Code>::LogField() const
{
    return QString::fromLatin1(RowOf(Code).field);
}

// The template's member bodies exist only in this source file, so a new kind needs its
// instantiation here besides its table row.
template class QSOFieldKind<enumQSOFieldCall>;
template class QSOFieldKind<enumQSOFieldDate>;
template class QSOFieldKind<enumQSOFieldGMT>;
template class QSOFieldKind<enumQSOFieldFrequency>;
template class QSOFieldKind<enumQSOFieldRST>;
template class QSOFieldKind<enumQSOFieldMode>;
template class QSOFieldKind<enumQSOFieldTnxPseQSL>;
