#pragma once
// A rectangle on the card: the element's border is all it draws.

#include "ControlRect.h"

class RectControl : public CControlRect {
public:
    const char* ClassName() const override { return "RectControl"; }
};
