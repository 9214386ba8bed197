#include "PropText.h"

#include "FontChoice.h"
#include "InsertField.h"
#include "TextNumbers.h"

#include "model/ControlProperties.h"
#include "qso/FieldText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

PropText::PropText(ControlProperties& record, PropDialogs& dialogs, Offers offers)
    : TextStylePage(tr("Text"), 387, 129, record, dialogs), m_fields(std::move(offers.fields))
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    // Return starts a new line; Tab still moves on to the next control.
    m_text->setTabChangesFocus(true);
    Place(m_text, 7, 7, 244, 62);

    if (!m_fields.isEmpty()) {
        m_insertField = new QPushButton(InsertFieldButtonText(), this);
        m_insertField->setObjectName(QStringLiteral("insertField"));
        m_insertField->setToolTip(InsertFieldToolTip());
        Place(m_insertField, 256, 7, 72, 14);
        connect(m_insertField, &QPushButton::clicked, this, &PropText::InsertField);
        AddInsertFieldToMenu(m_text, [this] { InsertField(); });
    }

    AddStyleControls({.buttonsX = 330, .alignX = 49, .horzY = 77, .vertY = 98, .singleLineX = 148, .singleLineY = 78});
    connect(FontButton(), &QPushButton::clicked, this, [this] { ChooseFontInPoints(Record().lf, Dialogs(), this); });

    m_transparency = new QLineEdit(this);
    m_transparency->setObjectName(QStringLiteral("transparency"));
    Place(m_transparency, 330, 84, 31, 14);
    AddLabelFor(m_transparency, tr("&Transparency (Opaque=255)"));

    if (offers.shrinkToFit)
        AddShrinkBox(148, 92);
    if (offers.dates)
        AddDateBox(190, 107, *offers.dates);
}

void PropText::OnInitPage()
{
    ShowStyle(true);
    ShowTextSettings();
    m_shownText = Record().Text;
    QString lines = m_shownText;
    m_text->setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_transparency->setText(QString::number(Record().iTransparency));
}

void PropText::InsertField()
{
    const std::optional<QString> mark = ChooseFieldMark(Dialogs(), m_fields, this);
    if (!mark)
        return;
    // A text that takes its first field shrinks to fit from then on, unless the user says no:
    // its values are as long as the contacts make them.
    if (ShrinkBox() && !FieldText::HasFields(m_text->toPlainText()))
        ShrinkBox()->setChecked(true);
    m_text->insertPlainText(*mark);
    m_text->setFocus();
}

bool PropText::Apply()
{
    // A typed text keeps its line breaks as CR LF, the form design files carry; a text nobody
    // edited goes back exactly as it came.
    if (m_text->document()->isModified()) {
        QString lines = m_text->toPlainText();
        Record().Text = lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    } else {
        Record().Text = m_shownText;
    }
    StoreStyle();
    StoreTextSettings();
    Record().iTransparency = AtoiValue(m_transparency->text());
    return true;
}
