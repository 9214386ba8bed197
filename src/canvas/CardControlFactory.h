#pragma once
// Every element kind a card can hold, by type code: what the design reader and the insert tools
// create.

#include "model/ControlFactory.h"

class CardControlFactory : public ControlFactory {
public:
    std::unique_ptr<CControlRect> Create(std::int32_t type) const override;

    // One shared instance: the factory has no state.
    static const CardControlFactory& Instance();
};
