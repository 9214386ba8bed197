#pragma once
// Offers a command to its targets in order (canvas, frame, application) and runs it on the
// first that handles it. A command nobody handles is disabled, so the ribbon never shows a
// live button that does nothing.

#include "platform/CommandTarget.h"

#include <vector>

class CommandRouter {
public:
    // Targets are not owned; a null target is skipped.
    void SetTargets(std::vector<CommandTarget*> targets) { m_targets = std::move(targets); }

    // The first target that handles the command, or null.
    CommandTarget* HandlerOf(int id) const;
    // Runs the command on its handler; false when nobody handles it. Whether it may run now
    // is the command's action's business (CommandActions), which asks State first.
    bool Execute(int id) const;
    // The state the command's action shows: disabled when nobody handles it, otherwise what
    // the handler's update says.
    CommandState State(int id) const;

private:
    std::vector<CommandTarget*> m_targets;
};
