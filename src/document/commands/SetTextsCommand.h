#pragma once
// Gives elements new texts as one step. A QSO print job ends with one: every QSO field shows its
// after-print word again ("CALL", "UTC", ...), and one undo brings back what the fields said
// before.

#include <QString>
#include <QUndoCommand>
#include <memory>
#include <vector>

class CControlRect;
class Design;

struct TextChange {
    CControlRect* element;
    QString before;
    QString after;
};

class SetTextsCommand : public QUndoCommand {
public:
    SetTextsCommand(Design& design, std::vector<TextChange> changes, const QString& text);

    // Every QSO field of the design back to its after-print placeholder; null when each one
    // shows it already, so that a print leaves no empty step in the history.
    static std::unique_ptr<SetTextsCommand> PrintedPlaceholders(Design& design, const QString& text);

    void redo() override;
    void undo() override;

private:
    void Apply(bool after);

    Design& m_design;
    std::vector<TextChange> m_changes;
};
