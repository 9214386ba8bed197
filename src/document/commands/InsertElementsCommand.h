#pragma once
// Puts new elements on the card, on top of the others, and selects them alone.

#include <QUndoCommand>
#include <memory>
#include <vector>

class CControlRect;
class Design;

class InsertElementsCommand : public QUndoCommand {
public:
    InsertElementsCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements, const QString& text);
    ~InsertElementsCommand() override;

    void redo() override;
    void undo() override;

    const std::vector<CControlRect*>& Inserted() const { return m_inserted; }

private:
    Design& m_design;
    std::vector<CControlRect*> m_inserted;
    // The elements while they are not on the card (before the first redo and after an undo).
    std::vector<std::unique_ptr<CControlRect>> m_held;
};
