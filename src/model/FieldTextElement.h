#pragma once
// An element showing a text of its own, a text box or text art, which may hold log fields in
// braces that a card bound to a contact fills in (see qso/FieldText.h), in the element's date
// style.

#include "ControlRect.h"

class FieldTextElement : public CControlRect {
public:
    QString ShownText(const PaintContext& paint) const override;
    // The fields the text names and the text as the card shows it; none for a text without.
    std::optional<CardValue> ValueOnCard(const PaintContext& paint) const override;
    bool HasTextFields() const override;
};
