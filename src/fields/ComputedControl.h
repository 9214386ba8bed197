#pragma once
// Computed fields (a date or time expression) and query fields (a named query value). Both keep
// their settings in the common record and make their font anew once a design was read.

#include "model/ControlRect.h"

class ComputedControl : public CControlRect {
public:
    void Serialize(Archive& ar) override;
    const char* ClassName() const override { return "ComputedControl"; }
};

class FieldControl : public CControlRect {
public:
    void Serialize(Archive& ar) override;
    const char* ClassName() const override { return "FieldControl"; }
};
