/*
 * Folds a key press into the step before it when it comes at most kBurstMs later and Extend
 * accepts it.
 */
#include "NudgeCommand.h"

#include <QCoreApplication>

NudgeCommand::NudgeCommand(Design& design, std::vector<Change> changes, std::int64_t pressedAtMs)
    : SetRectsCommand(design, std::move(changes), QCoreApplication::translate("NudgeCommand", "Move")),
      m_lastPressMs(pressedAtMs)
{
}

bool NudgeCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const NudgeCommand*>(other);
    if (next->m_lastPressMs - m_lastPressMs > kBurstMs || !Extend(*next))
        return false;
    // The gap counts from the latest press: presses at 0, 900 and 1800 ms make one step.
    m_lastPressMs = next->m_lastPressMs;
    return true;
}
