#pragma once
// Who runs a command, and what the table's enabling rules are told. The command table names the
// target of every command (the canvas, the session's commands, the frame or the application
// object); the target runs it and describes its part of the program's state, from which the rules
// decide whether each command is enabled, checked or named after a step.

#include "CommandContext.h"

#include <QString>

struct CommandState {
    bool enabled = true;
    bool checked = false;
    // What the command's action calls itself just now, when a rule names the step it would take
    // ("Undo Move"); empty keeps the command's own text.
    QString text;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs a command the table gives this target; false when this target has no such command, so
    // that a row naming the wrong target is found out.
    virtual bool OnCommand(int id) = 0;
    // Fills in what this target knows of the state the rules read.
    virtual void Describe(CommandContext& /*context*/) const {}
};
