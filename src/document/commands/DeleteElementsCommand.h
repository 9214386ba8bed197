#pragma once
// Takes elements off the card. Undo puts each back at its old place in the drawing order and
// selects them.

#include "DesignCommand.h"

#include <memory>
#include <vector>

class DeleteElementsCommand : public DesignCommand {
public:
    DeleteElementsCommand(Design& design, std::vector<const CControlRect*> elements, const QString& text);
    ~DeleteElementsCommand() override;

    void redo() override;
    void undo() override;

private:
    struct Removed {
        int index;
        std::unique_ptr<CControlRect> element;
    };

    std::vector<const CControlRect*> m_elements;
    // Filled while the elements are off the card, in list order.
    std::vector<Removed> m_removed;
};
