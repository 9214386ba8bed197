#pragma once
// A click with an insert tool and what follows it before the button is released: the new
// elements go on the card at once, then the drag that moves or sizes them and the property sheet
// that opens for them are done as they happen, each a command made with this one as its parent.
// Once complete the whole is pushed on the history as one step; undo takes back the children and
// then the insert.

#include "InsertElementsCommand.h"

class InsertStepCommand : public DesignCommand {
public:
    // Puts the elements on the card, selected alone.
    InsertStepCommand(Design& design, std::vector<std::unique_ptr<CControlRect>> elements, const QString& text);

    const std::vector<const CControlRect*>& Inserted() const { return m_insert->Inserted(); }

    // Every part was done as it was made; the history's redo on pushing the step finds it done.
    void redo() override;

private:
    InsertElementsCommand* m_insert;
    bool m_done = true;
};
