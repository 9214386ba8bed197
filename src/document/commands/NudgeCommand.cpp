#include "NudgeCommand.h"

#include <QCoreApplication>

NudgeCommand::NudgeCommand(Design& design, std::vector<Change> changes)
    : SetRectsCommand(design, std::move(changes), QCoreApplication::translate("NudgeCommand", "Move"))
{
    m_lastPress.start();
}

bool NudgeCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const NudgeCommand*>(other);
    if (m_lastPress.elapsed() > kBurstMs || !Extend(*next))
        return false;
    m_lastPress.restart();
    return true;
}
