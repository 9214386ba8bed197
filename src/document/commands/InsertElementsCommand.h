#pragma once
// Puts new elements on the card, on top of the others, and selects them alone.

#include "DesignCommand.h"

#include <memory>
#include <vector>

class InsertElementsCommand : public DesignCommand {
public:
    InsertElementsCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements, const QString& text,
                          QUndoCommand* parent = nullptr);
    ~InsertElementsCommand() override;

    void redo() override;
    void undo() override;

    const std::vector<const CControlRect*>& Inserted() const { return m_inserted; }

private:
    std::vector<const CControlRect*> m_inserted;
    // The elements while they are not on the card (before the first redo and after an undo).
    std::vector<std::unique_ptr<CControlRect>> m_held;
};
