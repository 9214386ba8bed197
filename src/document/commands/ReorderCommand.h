#pragma once
// Moves one element to another place in the drawing order (Bring To Front, Send To Back).

#include "DesignCommand.h"

class ReorderCommand : public DesignCommand {
public:
    ReorderCommand(Design& design, const CControlRect* element, int toIndex, const QString& text);

    void redo() override;
    void undo() override;

private:
    const CControlRect* m_element;
    int m_from;
    int m_to;
};
