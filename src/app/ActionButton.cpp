/*
 * Mirrors an action in a button by copying its state at once and again on each QAction::changed.
 * Clicks go the other way, through QAction::trigger.
 */
#include "ActionButton.h"

#include <QAbstractButton>
#include <QAction>

void ShowAction(QAbstractButton* button, QAction* action, ActionTooltip tooltip)
{
    auto follow = [button, action, tooltip] {
        const bool wasChecked = button->isChecked();
        button->setEnabled(action->isEnabled());
        // Must precede setChecked, which does nothing on a button that is not checkable.
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
        // A checked button made uncheckable loses its mark without being repainted, and would
        // go on looking like the current tool.
        if (button->isChecked() != wasChecked)
            button->update();
        button->setStatusTip(action->statusTip());
        if (tooltip == ActionTooltip::Shown)
            button->setToolTip(action->toolTip());
    };
    follow();
    // With the button as context, the connection ends when the button is destroyed, so the lambda
    // never touches a dead one.
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

void ShowOfferedAction(QAbstractButton* button, QAction* action)
{
    ShowAction(button, action, ActionTooltip::Hidden);
    auto show = [button, action] {
        button->setText(action->text());
        button->setVisible(action->isEnabled());
    };
    // The signal reports later changes only, so the starting text and visibility are set here.
    show();
    QObject::connect(action, &QAction::changed, button, show);
}
