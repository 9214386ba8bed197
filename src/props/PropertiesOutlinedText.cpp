#include "PropertiesOutlinedText.h"

#include "ArtColors.h"
#include "ColorButton.h"
#include "FontChoice.h"
#include "InsertField.h"
#include "IntegerBox.h"

#include "model/ControlProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// In dialog units; the Font button and the colour buttons share this size.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
// The back colour's automatic entry: no fill at all, shown as a white just off white.
constexpr COLORREF kNoFillSwatch = 0xFEFFFF;

}  // namespace

const QStringList& PropertiesOutlinedText::EffectNames()
{
    // Each name says what its position draws; the positions are the stored effect numbers.
    static const QStringList names = {
        QCoreApplication::translate("PropertiesOutlinedText", "Text Glow"),
        QCoreApplication::translate("PropertiesOutlinedText", "Single Outline"),
        QCoreApplication::translate("PropertiesOutlinedText", "Double Outline"),
        QCoreApplication::translate("PropertiesOutlinedText", "Gradient Outline"),
        QCoreApplication::translate("PropertiesOutlinedText", "No Outline"),
        QCoreApplication::translate("PropertiesOutlinedText", "Just Outline"),
        QCoreApplication::translate("PropertiesOutlinedText", "Double Text Glow"),
    };
    return names;
}

PropertiesOutlinedText::PropertiesOutlinedText(ControlProperties& record, PropDialogs& dialogs, QStringList fields)
    : PropertyPage(tr("Text"), 387, 165), m_record(&record), m_dialogs(&dialogs), m_fields(std::move(fields))
{
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    Place(m_text, 58, 7, 156, 17);
    AddLabelFor(m_text, tr("&Text"));
    if (!m_fields.isEmpty()) {
        auto* insert = new QPushButton(InsertFieldButtonText(), this);
        insert->setObjectName(QStringLiteral("insertField"));
        insert->setToolTip(InsertFieldToolTip());
        Place(insert, 218, 8, 72, 14);
        const auto insertField = [this] {
            if (const std::optional<QString> mark = ChooseFieldMark(*m_dialogs, m_fields, this))
                m_text->insert(*mark);
            m_text->setFocus();
        };
        connect(insert, &QPushButton::clicked, this, insertField);
        AddInsertFieldToMenu(m_text, insertField);
    }

    m_effect = new QComboBox(this);
    m_effect->setObjectName(QStringLiteral("effect"));
    m_effect->addItems(EffectNames());
    Place(m_effect, 58, 27, 156);
    AddLabelFor(m_effect, tr("Text &Effect"));

    auto* font = new QPushButton(tr("&Font"), this);
    font->setObjectName(QStringLiteral("font"));
    Place(font, 330, 7, kButtonWidth, kButtonHeight);
    connect(font, &QPushButton::clicked, this, [this] { ChooseFontInPoints(m_record->lf, *m_dialogs, this); });

    m_textColor1 = AddColorButton(QStringLiteral("textColor"), 330, 23);
    AddLabelFor(m_textColor1, tr("Text Co&lor"));
    m_textColor2 = AddColorButton(QStringLiteral("textColor2"), 330, 39);
    AddLabelFor(m_textColor2, tr("Text Color&2"));
    m_backColor = AddColorButton(QStringLiteral("backColor"), 330, 55);
    AddLabelFor(m_backColor, tr("&Back Color"));
    m_backColor->EnableAutomatic(tr("No Fill"), kNoFillSwatch);

    m_outlineColor1 = AddColorButton(QStringLiteral("outlineColor1"), 58, 47);
    AddLabelFor(m_outlineColor1, tr("Outline Color&1"));
    m_outlineThickness1 = AddIntegerBox(QStringLiteral("outlineThickness1"), 152, 49, 30, 14);
    AddLabelFor(m_outlineThickness1, tr(" T&hickness"));

    m_outlineColor2 = AddColorButton(QStringLiteral("outlineColor2"), 58, 68);
    AddLabelFor(m_outlineColor2, tr("O&utline Color2"));
    m_outlineThickness2 = AddIntegerBox(QStringLiteral("outlineThickness2"), 152, 70, 30, 14);
    AddLabelFor(m_outlineThickness2, tr(" Thic&kness"));

    // The shadow row's labels are switched with their controls.
    m_shadowColor = AddColorButton(QStringLiteral("shadowColor"), 58, 90);
    QLabel* shadowColorLabel = AddLabelFor(m_shadowColor, tr("&Shadow Color"));
    m_shadowThickness = AddIntegerBox(QStringLiteral("shadowThickness"), 152, 92, 30, 14);
    QLabel* shadowThicknessLabel = AddLabelFor(m_shadowThickness, tr(" Thick&ness"));
    m_shadowOffsetX = AddIntegerBox(QStringLiteral("shadowOffsetX"), 223, 92, 40, 14);
    QLabel* shadowOffsetXLabel = AddLabelFor(m_shadowOffsetX, tr("Offset&X"));
    m_shadowOffsetY = AddIntegerBox(QStringLiteral("shadowOffsetY"), 330, 93, 40, 14);
    QLabel* shadowOffsetYLabel = AddLabelFor(m_shadowOffsetY, tr("Offset&Y"));
    shadowColorLabel->setObjectName(QStringLiteral("shadowColorLabel"));
    shadowThicknessLabel->setObjectName(QStringLiteral("shadowThicknessLabel"));
    shadowOffsetXLabel->setObjectName(QStringLiteral("shadowOffsetXLabel"));
    shadowOffsetYLabel->setObjectName(QStringLiteral("shadowOffsetYLabel"));

    m_enableShadow = new QCheckBox(tr("Enable Sha&dow"), this);
    m_enableShadow->setObjectName(QStringLiteral("enableShadow"));
    PlaceCaptioned(m_enableShadow, 12, 116, 65, 10);
    connect(m_enableShadow, &QCheckBox::clicked, this, &PropertiesOutlinedText::EnableShadowControls);

    m_diffusedShadow = new QCheckBox(tr("Diffused Shado&w"), this);
    m_diffusedShadow->setObjectName(QStringLiteral("diffusedShadow"));
    PlaceCaptioned(m_diffusedShadow, 91, 116, 70, 10);

    m_extruded = new QCheckBox(tr("Ext&ruded Text"), this);
    m_extruded->setObjectName(QStringLiteral("extrudedText"));
    PlaceCaptioned(m_extruded, 181, 116, 62, 10);

    m_shadowControls = {m_shadowColor, m_shadowThickness, m_shadowOffsetX,      m_shadowOffsetY,    m_diffusedShadow,
                        m_extruded,    shadowColorLabel,  shadowThicknessLabel, shadowOffsetXLabel, shadowOffsetYLabel};
}

// The new button belongs to the page as its parent. It gets its colour later, in OnInitPage, and
// its label from the caller, once it has been placed here.
ColorButton* PropertiesOutlinedText::AddColorButton(const QString& name, int x, int y)
{
    auto* button = new ColorButton(*m_dialogs, this);
    button->setObjectName(name);
    Place(button, x, y, kButtonWidth, kButtonHeight);
    return button;
}

void PropertiesOutlinedText::OnInitPage()
{
    m_text->setText(m_record->Text);

    m_textColor1->SetColor(ColorRefFromArgb(m_record->ArtTextColor1));
    m_textColor2->SetColor(ColorRefFromArgb(m_record->ArtTextColor2));
    m_outlineColor1->SetColor(ColorRefFromArgb(m_record->ArtOutlineColor1));
    m_outlineColor2->SetColor(ColorRefFromArgb(m_record->ArtOutlineColor2));
    m_shadowColor->SetColor(ColorRefFromArgb(m_record->ArtShadowColor));
    m_backColor->SetColor(m_record->BackColor);

    // An effect outside the list selects nothing.
    const int effect = m_record->ArtEffect;
    // With seven entries, 0 to 6 select their own position, while 7 or a negative number gives -1.
    m_effect->setCurrentIndex(effect >= 0 && effect < m_effect->count() ? effect : -1);

    m_outlineThickness1->SetValue(m_record->ArtOutlineThickness1);
    m_outlineThickness2->SetValue(m_record->ArtOutlineThickness2);
    m_shadowThickness->SetValue(m_record->ArtShadowThickness);
    m_shadowOffsetX->SetValue(m_record->ArtShadowOffsetX);
    m_shadowOffsetY->SetValue(m_record->ArtShadowOffsetY);

    m_enableShadow->setChecked(m_record->bArtShadow);
    m_diffusedShadow->setChecked(m_record->bArtDiffusedShadow);
    m_extruded->setChecked(m_record->bArtExtruded);
    // setChecked does not emit clicked, so the first enabling is done by hand. Without it, a
    // record with bArtShadow off would open with its shadow controls enabled.
    EnableShadowControls();
}

// Reads the check box instead of taking the state as an argument, so the click and OnInitPage can
// share it.
void PropertiesOutlinedText::EnableShadowControls()
{
    for (QWidget* control : m_shadowControls)
        control->setEnabled(m_enableShadow->isChecked());
}

// Has no failure of its own to report: the sheet checks the integer boxes when the page is left or
// OK is pressed, before it calls this.
bool PropertiesOutlinedText::Apply()
{
    m_record->Text = m_text->text();
    // Stored as the plain list position, so choosing "Gradient Outline" writes 3.
    m_record->ArtEffect = m_effect->currentIndex();

    m_shadowThickness->ReadInto(m_record->ArtShadowThickness);
    m_shadowOffsetX->ReadInto(m_record->ArtShadowOffsetX);
    m_shadowOffsetY->ReadInto(m_record->ArtShadowOffsetY);
    m_outlineThickness1->ReadInto(m_record->ArtOutlineThickness1);
    m_outlineThickness2->ReadInto(m_record->ArtOutlineThickness2);

    m_record->BackColor = m_backColor->Color();
    // The buttons hold no alpha, so the art colours go back as opaque ARGB.
    m_record->ArtShadowColor = OpaqueArgbFromColorRef(m_shadowColor->Color());
    m_record->ArtOutlineColor2 = OpaqueArgbFromColorRef(m_outlineColor2->Color());
    m_record->ArtOutlineColor1 = OpaqueArgbFromColorRef(m_outlineColor1->Color());
    m_record->ArtTextColor2 = OpaqueArgbFromColorRef(m_textColor2->Color());
    m_record->ArtTextColor1 = OpaqueArgbFromColorRef(m_textColor1->Color());

    m_record->bArtShadow = m_enableShadow->isChecked();
    m_record->bArtDiffusedShadow = m_diffusedShadow->isChecked();
    m_record->bArtExtruded = m_extruded->isChecked();
    return true;
}
