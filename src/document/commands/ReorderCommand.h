#pragma once
// Moves one element to another place in the drawing order (Bring To Front, Send To Back).

#include <QUndoCommand>

class CControlRect;
class Design;

class ReorderCommand : public QUndoCommand {
public:
    ReorderCommand(Design& design, CControlRect* element, int toIndex, const QString& text);

    void redo() override;
    void undo() override;

private:
    Design& m_design;
    CControlRect* m_element;
    int m_from;
    int m_to;
};
