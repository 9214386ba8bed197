#include "PropText.h"

#include "FontChoice.h"
#include "TextNumbers.h"

#include "model/ControlProperties.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

PropText::PropText(ControlProperties& record, PropDialogs& dialogs)
    : TextStylePage(tr("Text"), 387, 129, record, dialogs)
{
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    // Return starts a new line; Tab still moves on to the next control.
    m_text->setTabChangesFocus(true);
    Place(m_text, 7, 7, 244, 62);

    AddStyleControls({.buttonsX = 330, .alignX = 49, .horzY = 77, .vertY = 98, .singleLineX = 148, .singleLineY = 78});
    connect(FontButton(), &QPushButton::clicked, this, [this] { ChooseFontInPoints(Record().lf, Dialogs(), this); });

    m_transparency = new QLineEdit(this);
    m_transparency->setObjectName(QStringLiteral("transparency"));
    Place(m_transparency, 330, 84, 31, 14);
    AddLabelFor(m_transparency, tr("&Transparency (Opaque=255)"));
}

void PropText::OnInitPage()
{
    ShowStyle(true);
    m_shownText = Record().Text;
    QString lines = m_shownText;
    m_text->setPlainText(lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_transparency->setText(QString::number(Record().iTransparency));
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
    Record().iTransparency = AtoiValue(m_transparency->text());
    return true;
}
