#pragma once
// Gives elements new texts in one step, such as every QSO field's placeholder word after a QSO
// print job.

#include "DesignCommand.h"

#include <QString>
#include <vector>

class SetTextsCommand : public DesignCommand {
public:
    struct Change {
        const CControlRect* element;
        QString before;
        QString after;
    };

    SetTextsCommand(Design& design, std::vector<Change> changes, const QString& text);

    void redo() override;
    void undo() override;

private:
    void Apply(bool after);

    std::vector<Change> m_changes;
};
