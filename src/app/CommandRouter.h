#pragma once
// Runs a command on the target its row names (the canvas, the session's commands, the frame or
// the application object) and works out every command's state from what the targets describe.
// A command whose target is missing is disabled, so the ribbon never shows a live button that
// does nothing.

#include "actions/CommandTable.h"

#include <map>

class CommandRouter {
public:
    // Targets are not owned; a missing one leaves its commands disabled.
    void SetTarget(CommandHandler handler, CommandTarget* target);

    // Runs the command; false when nothing runs it: no row, no target, or a target without that
    // command. Whether it may run now is the command's action's business (CommandActions), which
    // asks State first.
    bool Execute(int id) const;
    // What every target says of the program's state now.
    CommandContext Context() const;
    // The state the command's action shows in that context.
    CommandState State(const CommandRow& row, const CommandContext& context) const;

private:
    CommandTarget* TargetOf(const CommandRow& row) const;

    std::map<CommandHandler, CommandTarget*> m_targets;
};
