#pragma once
// Gives elements new rectangles: a move or resize by the mouse, an align or centre command.
// The rectangles are kept together with the zoom they were taken at, so that undo after a zoom
// change puts each element exactly where the zoom change would have put it.

#include "DesignCommand.h"

#include <vector>

class SetRectsCommand : public DesignCommand {
public:
    using Change = RectChange;

    // The rectangles are at the design's current zoom.
    SetRectsCommand(Design& design, std::vector<Change> changes, const QString& text, QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

protected:
    // Takes on the next change of the same elements, which starts where this one ends: false when
    // the other change is of other elements.
    bool Extend(const SetRectsCommand& next);

private:
    void Apply(bool after);

    std::vector<Change> m_changes;
    int m_zoom;
};
