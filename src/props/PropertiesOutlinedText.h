#pragma once
// The "Text" page of text-art elements: the text, its effect, the font (point form), six
// colours, the outline and shadow measures and the shadow switches. "Enable Shadow" enables the
// shadow controls; disabled ones keep their values and are stored all the same.

#include "PropertyPage.h"

#include <QStringList>

#include <array>

class ColorButton;
class IntegerBox;
class PropDialogs;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct ControlProperties;

class PropertiesOutlinedText : public PropertyPage {
    Q_OBJECT

public:
    // The effect entries; an element's ArtEffect is the position of its entry.
    static const QStringList& EffectNames();

    // fields: those "Insert Field…" offers; none: the page has no such button.
    PropertiesOutlinedText(ControlProperties& record, PropDialogs& dialogs, QStringList fields = {});

    bool Apply() override;

protected:
    void OnInitPage() override;

private:
    ColorButton* AddColorButton(const QString& name, int x, int y);
    void EnableShadowControls();

    ControlProperties* m_record;
    PropDialogs* m_dialogs;
    QStringList m_fields;
    QLineEdit* m_text;
    QComboBox* m_effect;
    ColorButton* m_textColor1;
    ColorButton* m_textColor2;
    ColorButton* m_backColor;
    ColorButton* m_outlineColor1;
    IntegerBox* m_outlineThickness1;
    ColorButton* m_outlineColor2;
    IntegerBox* m_outlineThickness2;
    ColorButton* m_shadowColor;
    IntegerBox* m_shadowThickness;
    IntegerBox* m_shadowOffsetX;
    IntegerBox* m_shadowOffsetY;
    QCheckBox* m_enableShadow;
    QCheckBox* m_diffusedShadow;
    QCheckBox* m_extruded;
    // What "Enable Shadow" switches: the shadow row with its labels and the two other switches.
    std::array<QWidget*, 10> m_shadowControls{};
};
