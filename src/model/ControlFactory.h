#pragma once
// Makes an element of the kind a type code names, with its construction defaults and its type
// code set, so no caller has to. The card model knows only its own kinds; the design document
// supplies a factory that knows every kind.

#include "ControlRect.h"

#include <memory>

class ControlFactory {
public:
    virtual ~ControlFactory() = default;
    // Null for a code that names no kind.
    std::unique_ptr<CControlRect> Create(std::int32_t type) const;

protected:
    virtual std::unique_ptr<CControlRect> Make(std::int32_t type) const = 0;
};

// The kinds of the card model itself: text, picture, rectangle and line.
class BasicControlFactory : public ControlFactory {
protected:
    std::unique_ptr<CControlRect> Make(std::int32_t type) const override;
};
