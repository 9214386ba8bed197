/*
 * Keeps a row of small tool buttons, each tied to a command number and to an action supplied by
 * the caller.
 */
#include "QuickAccessBar.h"

#include "ActionButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

QuickAccessBar::QuickAccessBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(1);
}

QToolButton* QuickAccessBar::AddAction(int command, QAction* action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("QuickAccessButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(action->icon());
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(22, 22);
    // The number travels on the button as a dynamic property. Commands() reads it back from there,
    // and so does the ribbon when it makes key tips for these buttons.
    button->setProperty("command", command);
    button->setAccessibleName(action->iconText());
    ShowAction(button, action);
    layout()->addWidget(button);
    m_buttons.push_back(button);
    return button;
}

std::vector<int> QuickAccessBar::Commands() const
{
    std::vector<int> commands;
    for (const QToolButton* b : m_buttons)
        commands.push_back(b->property("command").toInt());
    return commands;
}
