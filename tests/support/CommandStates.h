#pragma once
// A command's state as the ribbon would show it: the command table's rule applied to what a
// target says of itself.

#include "actions/CommandTable.h"

inline CommandState StateOf(const CommandTarget& target, int command)
{
    CommandContext context;
    target.Describe(context);
    const CommandRow* row = CommandTable::Find(command);
    if (!row)
        return {false, false, {}};
    return CommandTable::StateOf(*row, context);
}
