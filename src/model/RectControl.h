#pragma once
// A rectangle on the card: the element's border is all it draws.

#include "ControlRect.h"

class RectControl : public CControlRect {
public:
    const char* ClassName() const override { return "RectControl"; }
    // "No Border" on a rectangle would leave nothing to see: it becomes a single line.
    std::optional<QString> PropertiesConfirmed(QSize) override
    {
        if (_Properties.BorderType == BorderNone)
            _Properties.BorderType = BorderSingleLine;
        return std::nullopt;
    }
};
