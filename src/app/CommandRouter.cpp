/*
 * Looks up a command's target through its row's handler both for running it and for working out
 * its state, so the two agree on which commands have one.
 */
#include "CommandRouter.h"

void CommandRouter::SetTarget(CommandHandler handler, CommandTarget* target) { m_targets[handler] = target; }

CommandTarget* CommandRouter::TargetOf(const CommandRow& row) const
{
    const auto it = m_targets.find(row.handler);
    return it == m_targets.end() ? nullptr : it->second;
}

bool CommandRouter::Execute(int id) const
{
    const CommandRow* row = CommandTable::Find(id);
    CommandTarget* target = row ? TargetOf(*row) : nullptr;
    return target && target->OnCommand(id);
}

CommandContext CommandRouter::Context() const
{
    CommandContext context;
    // The map is ordered by handler, so targets fill the one context in that fixed order, whatever
    // order they were set in.
    for (const auto& [handler, target] : m_targets)
        if (target)
            target->Describe(context);
    return context;
}

CommandState CommandRouter::State(const CommandRow& row, const CommandContext& context) const
{
    if (!TargetOf(row)) {
        CommandState state;
        state.enabled = false;
        return state;
    }
    return CommandTable::StateOf(row, context);
}
