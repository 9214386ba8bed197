#pragma once
// A text box: the record's text drawn with its font, colour and alignment inside the border. It
// may hold log fields in braces, which a card bound to a contact fills in (see FieldText.h).

#include "FieldTextElement.h"

class TextControl : public FieldTextElement {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    const char* ClassName() const override { return "TextControl"; }

    bool FitsOnCard(const QString& text, const PaintContext& paint) const override;
};
