#pragma once
// Gives elements new texts in one step, such as every QSO field's placeholder word after a QSO
// print job.

#include <QString>
#include <QUndoCommand>
#include <vector>

class CControlRect;
class Design;

class SetTextsCommand : public QUndoCommand {
public:
    struct Change {
        CControlRect* element;
        QString before;
        QString after;
    };

    SetTextsCommand(Design& design, std::vector<Change> changes, const QString& text);

    void redo() override;
    void undo() override;

private:
    void Apply(bool after);

    Design& m_design;
    std::vector<Change> m_changes;
};
