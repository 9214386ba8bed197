#pragma once
// Gives the design a back, or takes it off: Add Back Side puts an empty back on and shows it,
// Remove Back Side takes the back with everything on it. Undone, each puts the design back as it
// was: the same back, its elements the same ones, so the steps before it in the history still
// find them.

#include "DesignCommand.h"

#include <memory>

class BackSideCommand : public DesignCommand {
public:
    enum class Change { Add, Remove };

    // Add: the design has no back; Remove: it has one.
    BackSideCommand(Design& design, Change change, const QString& text);
    ~BackSideCommand() override;

    void redo() override;
    void undo() override;

private:
    void Put();
    void Take();

    Change m_change;
    // The back while it is off the design; an added back is made on the first redo.
    std::unique_ptr<DesignSide> m_held;
};
