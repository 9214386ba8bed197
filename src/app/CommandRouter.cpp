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
    // An accelerator or key tip can fire a command whose button is greyed out; the handler's
    // update has the last word, as it would for a click.
    CommandState state;
    target->UpdateCommand(id, state);
    if (!state.enabled)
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
