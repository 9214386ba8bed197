#pragma once
// The QSO grid: a framed, tinted table of captions whose cells are QSO fields.

#include "model/ControlRect.h"

class QSOGridControl : public CControlRect {
public:
    const char* ClassName() const override { return "QSOGridControl"; }
};
