/*
 * Edits the border settings of an element's record. The constructor makes one radio button for
 * each table entry and gives it the border kind as its id, so loading and storing go by the kind
 * and not by a button's position or caption. OnInitPage() copies the record into the controls and
 * Apply() copies them back. The record is held by pointer and must outlive the page.
 */
#include "PropBorder.h"

#include "ColorButton.h"
#include "IntegerBox.h"

#include "model/ControlProperties.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

// The caption is only marked for translation in the table, which is a compile-time constant; the
// constructor's tr() looks it up when the button is made. The left edge and height are the same
// for all entries and so aren't kept here.
struct KindButton {
    BorderKind kind;
    const char* name;
    const char* text;
    int y;
    int width;
};

// Top to bottom, as the page shows them.
constexpr KindButton kKindButtons[] = {
    {BorderNone, "noBorder", QT_TRANSLATE_NOOP("PropBorder", "&No Border"), 13, 48},
    {BorderRoundRect, "roundRect", QT_TRANSLATE_NOOP("PropBorder", "Round&Rect"), 29, 51},
    {BorderSingleLine, "singleLine", QT_TRANSLATE_NOOP("PropBorder", "&SingleLine"), 45, 47},
    {BorderDoubleLine, "doubleLine", QT_TRANSLATE_NOOP("PropBorder", "&Double Line"), 61, 53},
    {BorderSunken, "sunken", QT_TRANSLATE_NOOP("PropBorder", "S&unken"), 77, 39},
    {BorderRaised, "raised", QT_TRANSLATE_NOOP("PropBorder", "R&aised"), 93, 37},
};

}  // namespace

PropBorder::PropBorder(ControlProperties& record, PropDialogs& dialogs)
    : PropertyPage(tr("Border"), 316, 125), m_record(&record)
{
    m_kinds = new QButtonGroup(this);
    for (const KindButton& entry : kKindButtons) {
        auto* radio = new QRadioButton(tr(entry.text), this);
        radio->setObjectName(QString::fromLatin1(entry.name));
        PlaceCaptioned(radio, 13, entry.y, entry.width, 10);
        // The group treats an id of -1 as a request to assign one itself, so no border kind may
        // have that value.
        m_kinds->addButton(radio, entry.kind);
    }

    m_lineSize = AddIntegerBox(QStringLiteral("lineSize"), 147, 20, 40, 14);
    AddLabelFor(m_lineSize, tr("Line S&ize"));

    m_lineColor = new ColorButton(dialogs, this);
    m_lineColor->setObjectName(QStringLiteral("lineColor"));
    Place(m_lineColor, 259, 17, 50, 14);
    AddLabelFor(m_lineColor, tr("&Line Color"));

    m_fillColor = new ColorButton(dialogs, this);
    m_fillColor->setObjectName(QStringLiteral("fillColor"));
    Place(m_fillColor, 259, 39, 50, 14);
    AddLabelFor(m_fillColor, tr("&Fill Color"));
    // A frame drawn over a picture shows the picture through it.
    m_fillColor->EnableNoColour();
}

void PropBorder::OnInitPage()
{
    m_lineColor->SetColor(m_record->LineColor);
    m_fillColor->SetColor(m_record->FillColor);
    m_lineSize->SetValue(m_record->LineSize);
    // A kind outside the known ones checks no button.
    if (QAbstractButton* kind = m_kinds->button(m_record->BorderType))
        kind->setChecked(true);
}

bool PropBorder::Apply()
{
    m_lineSize->ReadInto(m_record->LineSize);
    // The id is -1 while no button is checked. A record whose kind has no button therefore keeps
    // that kind unless the user picks another.
    if (m_kinds->checkedId() != -1)
        m_record->BorderType = m_kinds->checkedId();
    m_record->FillColor = m_fillColor->Color();
    m_record->LineColor = m_lineColor->Color();
    return true;
}
