#pragma once
// The "Text" page of QSO fields and the QSO grid: the text page without its text box, since
// these elements take their text from the contact being printed. The text is kept as it is.
// A QSO field's page also chooses its contact row; the grid has none.

#include "PropText.h"

class PropQSOField : public PropText {
    Q_OBJECT

public:
    PropQSOField(ControlProperties& record, PropDialogs& dialogs, bool withContactRow);

    bool Apply() override;

protected:
    void OnInitPage() override;
};
