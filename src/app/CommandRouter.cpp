#include "CommandRouter.h"

CommandTarget* CommandRouter::HandlerOf(int id) const
{
    for (CommandTarget* target : m_targets)
        if (target && target->HandlesCommand(id))
            return target;
    return nullptr;
}

bool CommandRouter::Execute(int id) const
{
    CommandTarget* target = HandlerOf(id);
    if (!target)
        return false;
    target->OnCommand(id);
    return true;
}

CommandState CommandRouter::State(int id) const
{
    CommandState state;
    CommandTarget* target = HandlerOf(id);
    if (!target) {
        state.enabled = false;
        return state;
    }
    target->UpdateCommand(id, state);
    return state;
}
