#pragma once
// Moves the selection with the arrow keys. A burst of key presses is one step: a press that
// follows the last one on the same elements within a moment joins its step.

#include "SetRectsCommand.h"

#include <cstdint>

class NudgeCommand : public SetRectsCommand {
public:
    // Presses further apart than this start a step of their own.
    static constexpr std::int64_t kBurstMs = 1000;

    // pressedAtMs: when the key went down, on any clock that never goes back.
    NudgeCommand(Design& design, std::vector<Change> changes, std::int64_t pressedAtMs);

    int id() const override { return 0x4E55; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    std::int64_t m_lastPressMs;
};
