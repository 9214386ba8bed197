#include "PropComputed.h"

#include "FontChoice.h"

#include "model/ControlProperties.h"

#include <QComboBox>
#include <QPushButton>

PropComputed::PropComputed(ControlProperties& record, PropDialogs& dialogs)
    : TextStylePage(tr("Computed"), 381, 116, record, dialogs)
{
    m_expression = new QComboBox(this);
    m_expression->setObjectName(QStringLiteral("expression"));
    QStringList expressions = {QStringLiteral("Today()"), QStringLiteral("Now()")};
    expressions.sort();
    m_expression->addItems(expressions);
    Place(m_expression, 7, 7, 168);

    AddStyleControls({.buttonsX = 323, .alignX = 42, .horzY = 51, .vertY = 72, .singleLineX = 141, .singleLineY = 64});
    connect(FontButton(), &QPushButton::clicked, this, [this] { ChooseFontInPixels(Record().lf, Dialogs(), this); });
}

void PropComputed::OnInitPage()
{
    // A text that is neither expression (a new element's placeholder) selects nothing.
    m_expression->setCurrentIndex(m_expression->findText(Record().Text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The box starts unchecked whatever the format holds, so OK without touching it gives
    // word break.
    ShowStyle(false);
}

bool PropComputed::Apply()
{
    if (m_expression->currentIndex() >= 0)
        Record().Text = m_expression->currentText();
    StoreStyle();
    return true;
}
