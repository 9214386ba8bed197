#include "ActionButton.h"

#include <QAbstractButton>
#include <QAction>

void ShowAction(QAbstractButton* button, QAction* action, ActionTooltip tooltip)
{
    auto follow = [button, action, tooltip] {
        button->setEnabled(action->isEnabled());
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
        button->setStatusTip(action->statusTip());
        if (tooltip == ActionTooltip::Shown)
            button->setToolTip(action->toolTip());
    };
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}
