/*
 * Serves all QSO field kinds from one table, whose rows pair the placeholder of a new field with a
 * function that takes its value from a contact. The template methods find their row by type code.
 */
#include "QsoFieldControl.h"

#include "model/ContactRow.h"
#include "qso/Qso.h"

namespace {
// DT_CENTER | DT_VCENTER | DT_SINGLELINE: one line, centred both ways.
constexpr std::uint32_t kFieldFormat = 0x25;

struct FieldKindRow {
    const char* creation;
    QString (*value)(const QSO&);
};

// The code must be one of the seven QSO field codes, as it becomes an index without a check.
const FieldKindRow& RowOf(ControlType code)
{
    // Rows must follow the type codes, which have to run on without gaps from enumQSOFieldCall.
    static const FieldKindRow rows[] = {
        {"CALL", [](const QSO& q) { return q.Call; }},
        {"DATE", [](const QSO& q) { return q.Date; }},
        {"GMT", [](const QSO& q) { return q.Time; }},
        {"Frequency", [](const QSO& q) { return q.Freq; }},
        {"RST", [](const QSO& q) { return q.RstSent; }},
        {"Mode", [](const QSO& q) { return q.Mode; }},
        {"TnxQSL", [](const QSO& q) { return QString::fromLatin1(q.QslRcvd ? "TNX QSL" : "PSE QSL"); }},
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
    // FieldType is pure virtual here, so the base constructor could not ask the kind for its code.
    _nType = FieldType();
    _Properties.Text = text;
    m_rect = rect;
}

QString QSOFieldControl::ShownText(const PaintContext& paint) const
{
    if (!paint.bindContact)
        return _Properties.Text;
    const QSO* contact = paint.ContactOfRow(ContactRow(_Properties));
    // A row with no contact prints blank, not its placeholder.
    return contact ? ValueFor(*contact) : QString();
}

template <ControlType Code>
QString QSOFieldKind<Code>::CreationPlaceholder() const
{
    return QString::fromLatin1(RowOf(Code).creation);
}

template <ControlType Code>
QString QSOFieldKind<Code>::ValueFor(const QSO& qso) const
{
    return RowOf(Code).value(qso);
}

// The template's methods are defined only in this file, so each kind needs its instantiation here.
template class QSOFieldKind<enumQSOFieldCall>;
template class QSOFieldKind<enumQSOFieldDate>;
template class QSOFieldKind<enumQSOFieldGMT>;
template class QSOFieldKind<enumQSOFieldFrequency>;
template class QSOFieldKind<enumQSOFieldRST>;
template class QSOFieldKind<enumQSOFieldMode>;
template class QSOFieldKind<enumQSOFieldTnxPseQSL>;
