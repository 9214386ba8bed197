#pragma once
// Command routing for ribbon, quick-access and accelerator commands.
//
// A command goes to the canvas first, then to the frame, then to the application object; the
// first target that handles it runs it. A command that no target handles is shown disabled.
// A target that handles a command but has no opinion on its state leaves it enabled.

#include <QString>

struct CommandState {
    bool enabled = true;
    bool checked = false;
    // What the command's action calls itself just now, when a handler names the step it would
    // take ("Undo Move"); empty keeps the command's own text.
    QString text;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // True when this target has a handler for the command.
    virtual bool HandlesCommand(int id) const = 0;
    // Runs the command; only called when HandlesCommand(id) is true.
    virtual void OnCommand(int id) = 0;
    // Lets the target enable, disable or check a command it handles.
    virtual void UpdateCommand(int /*id*/, CommandState& /*state*/) const {}
};
