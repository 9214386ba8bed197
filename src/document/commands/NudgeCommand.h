#pragma once
// Moves the selection with the arrow keys. A burst of key presses is one step: a press that
// follows the last one on the same elements within a moment joins its step.

#include "SetRectsCommand.h"

#include <QElapsedTimer>

class NudgeCommand : public SetRectsCommand {
public:
    // Presses further apart than this start a step of their own.
    static constexpr qint64 kBurstMs = 1000;

    NudgeCommand(Design& design, std::vector<Change> changes);

    int id() const override { return 0x4E55; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    QElapsedTimer m_lastPress;
};
