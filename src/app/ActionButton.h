#pragma once
// Ties a button that keeps its own picture, label and layout (a ribbon button, a File menu
// item, a quick-access or tab-row button) to a command's action, as QToolButton's default
// action would without taking over the button's looks: the button shows the action's enabled
// and checked state, its status tip and, where asked, its tooltip, and a click triggers the
// action. The owner runs its own reaction to the click (closing a popup) first, by calling
// this after connecting it.

class QAbstractButton;
class QAction;

enum class ActionTooltip { Shown, Hidden };

void ShowAction(QAbstractButton* button, QAction* action, ActionTooltip tooltip = ActionTooltip::Shown);

// For an entry that is there only while its command can run (a recent design, the log loaded
// last): the button reads the action's text, which names what it opens, and hides while the
// action is disabled.
void ShowOfferedAction(QAbstractButton* button, QAction* action);
