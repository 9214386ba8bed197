#pragma once
// The "Computed" page of computed elements: which expression the element carries ("Now()" or
// "Today()") and how its text looks. Its Font button is the plain form: the element draws its
// font's height as pixels.

#include "TextStylePage.h"

class QComboBox;

class PropComputed : public TextStylePage {
    Q_OBJECT

public:
    PropComputed(ControlProperties& record, PropDialogs& dialogs);

    bool Apply() override;

protected:
    void OnInitPage() override;

private:
    QComboBox* m_expression;
};
