/*
 * Binds the element's text to a card through PaintContext, so that painting and the check before
 * printing show the same text.
 */
#include "FieldTextElement.h"

#include "qso/FieldText.h"

QString FieldTextElement::ShownText(const PaintContext& paint) const
{
    return paint.BindText(_Properties.Text, _Properties.textSettings.dateStyle);
}

bool FieldTextElement::HasTextFields() const { return FieldText::HasFields(_Properties.Text); }

std::optional<CardValue> FieldTextElement::ValueOnCard(const PaintContext& paint) const
{
    const QStringList fields = FieldText::FieldNames(_Properties.Text);
    if (fields.isEmpty())
        return std::nullopt;
    CardValue value;
    value.field = fields.join(QStringLiteral(", "));
    // The call ShownText makes, here also collecting the fields that are empty.
    value.text = paint.BindText(_Properties.Text, _Properties.textSettings.dateStyle, &value.emptyFields);
    return value;
}
