#pragma once
// The "Text" page of QSO fields and the QSO grid: the text page without its text box, since
// these elements take their text from the contact being printed. The text is kept as it is.
// A QSO field's page also chooses its contact row and whether it shrinks to fit, the date
// field's how it writes the date; the grid has none of these.

#include "PropText.h"

class PropQSOField : public PropText {
    Q_OBJECT

public:
    // elementType: the QSO grid's or a QSO field's type code.
    PropQSOField(ControlProperties& record, PropDialogs& dialogs, std::int32_t elementType);

    bool Apply() override;

protected:
    void OnInitPage() override;
};
