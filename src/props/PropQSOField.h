#pragma once
// The "Text" page of QSO fields and the QSO grid: the text page without its text box, since
// these elements take their text from the contact being printed. The text is kept as it is.

#include "PropText.h"

class PropQSOField : public PropText {
    Q_OBJECT

public:
    PropQSOField(ControlProperties& record, PropDialogs& dialogs);

protected:
    void OnInitPage() override;
};
