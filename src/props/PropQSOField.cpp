#include "PropQSOField.h"

#include <QPlainTextEdit>

PropQSOField::PropQSOField(ControlProperties& record, PropDialogs& dialogs) : PropText(record, dialogs) {}

void PropQSOField::OnInitPage()
{
    PropText::OnInitPage();
    TextBox()->setEnabled(false);
    TextBox()->hide();
}
