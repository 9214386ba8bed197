#include "PropQSOField.h"

#include <QPlainTextEdit>

PropQSOField::PropQSOField(ControlProperties& record, PropDialogs& dialogs, bool withContactRow)
    : PropText(record, dialogs)
{
    // Where the hidden text box would be, and first in the tab order as it would be.
    if (withContactRow) {
        AddContactRowBox(60, 9);
        QWidget* previous = findChild<QWidget*>(QStringLiteral("row"));
        for (const char* name :
             {"font", "textColor", "backColor", "horzAlign", "vertAlign", "singleLine", "transparency"}) {
            QWidget* next = findChild<QWidget*>(QLatin1String(name));
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

void PropQSOField::OnInitPage()
{
    PropText::OnInitPage();
    TextBox()->setEnabled(false);
    TextBox()->hide();
    ShowContactRow();
}

bool PropQSOField::Apply()
{
    StoreContactRow();
    return PropText::Apply();
}
