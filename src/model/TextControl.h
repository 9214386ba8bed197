#pragma once
// A text box: the record's text drawn with its font, colour and alignment inside the border. It
// may hold log fields in braces, which a card bound to a contact fills in (see FieldText.h).

#include "ControlRect.h"

class TextControl : public CControlRect {
public:
    Rect* Draw(Rect* pInner, Dc* pDC, bool bSelected, const PaintContext& paint) const override;
    const char* ClassName() const override { return "TextControl"; }

    QString ShownText(const PaintContext& paint) const override;
    std::optional<CardValue> ValueOnCard(const PaintContext& paint) const override;
    bool FitsOnCard(const QString& text, const PaintContext& paint) const override;
    bool HasTextFields() const override;
};
