#pragma once
// Makes an element of the kind a type code names, with its construction defaults. The card
// model knows only its own kinds; the canvas supplies a factory that knows every kind.

#include "ControlRect.h"

#include <memory>

class ControlFactory {
public:
    virtual ~ControlFactory() = default;
    // Null for a code that names no kind.
    virtual std::unique_ptr<CControlRect> Create(std::int32_t type) const = 0;
};

// The kinds of the card model itself: text, picture, rectangle and line.
class BasicControlFactory : public ControlFactory {
public:
    std::unique_ptr<CControlRect> Create(std::int32_t type) const override;
};
