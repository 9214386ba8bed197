#pragma once
// The "Border" page: the kind of border, its pen width and its pen and fill colours.

#include "PropertyPage.h"

class ColorButton;
class IntegerBox;
class PropDialogs;
class QButtonGroup;
struct ControlProperties;

class PropBorder : public PropertyPage {
    Q_OBJECT

public:
    PropBorder(ControlProperties& record, PropDialogs& dialogs);

    bool Apply() override;

protected:
    void OnInitPage() override;

private:
    ControlProperties* m_record;
    QButtonGroup* m_kinds;  // ids are the border kinds
    IntegerBox* m_lineSize;
    ColorButton* m_lineColor;
    ColorButton* m_fillColor;
};
