#include "TextControl.h"

#include "platform/Dc.h"
#include "qso/FieldText.h"

Rect* TextControl::Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const
{
    return DrawTextBox(pInner, pDC, bSelected, paint);
}

QString TextControl::ShownText(const PaintContext& paint) const
{
    return paint.BindText(_Properties.Text, _Properties.textSettings.dateStyle);
}

bool TextControl::HasTextFields() const { return FieldText::HasFields(_Properties.Text); }

std::optional<CardValue> TextControl::ValueOnCard(const PaintContext& paint) const
{
    const QStringList fields = FieldText::FieldNames(_Properties.Text);
    if (fields.isEmpty())
        return std::nullopt;
    CardValue value;
    value.field = fields.join(QStringLiteral(", "));
    value.text = paint.BindText(_Properties.Text, _Properties.textSettings.dateStyle, &value.emptyFields);
    return value;
}

bool TextControl::FitsOnCard(const QString& text, const PaintContext& paint) const
{
    return FitsInside(text, ZoomedLogFont(Dc::kCardPixelsPerInch, paint.zoom), _Properties.TextFormat, paint.zoom);
}
